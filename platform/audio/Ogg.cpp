#include "platform/audio/Ogg.h"

#include <cstdint>

namespace Platform {
namespace {

// Offsets in a page. After its header come the sizes of its segments, then the segments.
constexpr size_t FlagsAt = 5;
constexpr size_t SamplesSoFarAt = 6;
constexpr size_t SegmentCountAt = 26;
constexpr size_t HeaderSize = 27;
constexpr uint8_t LastPageFlag = 4;

// The first page holds the stream's identification as its only segment.
constexpr size_t IdentificationAt = HeaderSize + 1;
constexpr size_t SampleRateAt = IdentificationAt + 12;

uint64_t Number(std::string_view bytes, size_t at, size_t size) {
    uint64_t number = 0;
    for (size_t i = 0; i < size && at + i < bytes.size(); ++i) {
        number |= uint64_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    }
    return number;
}

size_t PageSize(std::string_view page) {
    size_t segments = Number(page, SegmentCountAt, 1);
    size_t size = HeaderSize + segments;
    for (size_t i = 0; i < segments; ++i) {
        size += Number(page, HeaderSize + i, 1);
    }
    return size;
}

}  // namespace

std::optional<float> OggSeconds(std::string_view bytes) {
    uint64_t sampleRate = Number(bytes, SampleRateAt, 4);
    if (sampleRate == 0 || !bytes.substr(IdentificationAt).starts_with("\x01vorbis")) {
        return std::nullopt;
    }
    for (; bytes.starts_with("OggS") && PageSize(bytes) <= bytes.size(); bytes.remove_prefix(PageSize(bytes))) {
        if (Number(bytes, FlagsAt, 1) & LastPageFlag) {
            return static_cast<float>(Number(bytes, SamplesSoFarAt, 8)) / static_cast<float>(sampleRate);
        }
    }
    return std::nullopt;
}

}  // namespace Platform
