#include "platform/render/ImageFile.h"

#include <fstream>
#include <memory>

#include <SDL_image.h>

namespace Platform::ImageFile {

namespace {

constexpr int64_t longestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int64_t ReadBigEndian(std::istream& in, int bytes) {
    int64_t value = 0;
    while (bytes-- > 0) {
        value = value << 8 | (in.get() & 0xff);
    }
    return value;
}

std::optional<Vec2Int> Checked(const std::istream& in, int64_t width, int64_t height) {
    if (!in || std::min(width, height) < 1 || std::max(width, height) > longestSide) {
        return std::nullopt;
    }
    return Vec2Int(width, height);
}

std::optional<Vec2Int> ReadPngSize(std::istream& in) {
    constexpr int headerFields = 16;
    in.seekg(headerFields);
    const int64_t width = ReadBigEndian(in, 4);
    return Checked(in, width, ReadBigEndian(in, 4));
}

std::optional<Vec2Int> ReadJpegSize(std::istream& in) {
    while (in.get() == 0xff) {
        while (in.peek() == 0xff) {
            in.get();
        }
        const int marker = in.get();
        const int64_t length = ReadBigEndian(in, 2);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) {
            in.ignore(1);  // bits to a sample
            const int64_t height = ReadBigEndian(in, 2);
            return Checked(in, ReadBigEndian(in, 2), height);
        }
        in.ignore(std::max<int64_t>(length - 2, 0));
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2Int> ReadSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    switch (ReadBigEndian(in, 2)) {
        case 0x8950: return ReadPngSize(in);
        case 0xffd8: return ReadJpegSize(in);
        default: return std::nullopt;
    }
}

std::optional<Image> Read(const std::filesystem::path& file) {
    if (!ReadSize(file)) {
        return std::nullopt;
    }
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Image image({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const char* row = static_cast<const char*>(surface->pixels) + size_t(surface->h - 1 - y) * surface->pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(row), surface->w, &image.At(0, y));
    }
    return image;
}

std::string EncodePng(Image image) {
    image.FlipRows();
    const Vec2Int size = image.Size();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.Pixels().data(), size.x, size.y, 32, size.x * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes(image.Pixels().size_bytes() * 2 + 1024, 0);  // more than any picture grows to
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> memory(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !memory || IMG_SavePNG_RW(surface.get(), memory.get(), 0) != 0) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    bytes.resize(SDL_RWtell(memory.get()));
    return bytes;
}

}  // namespace Platform::ImageFile
