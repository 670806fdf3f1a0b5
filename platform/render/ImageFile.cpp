/*
 * Reads PNG and JPEG files into bottom-up RGBA images and encodes images back into bytes. The
 * first two bytes, not the file's name, choose the format. Reading checks the size in the header
 * before any decoding, and a failure there or later yields nothing, whereas a failed encoding
 * throws. Both libraries count rows from the top: PNG is turned over by a negative stride, JPEG by
 * flipping the rows.
 */
#include "platform/render/ImageFile.h"

#include <fstream>
#include <memory>

#include <SDL_image.h>
#include <png.h>

namespace Platform::ImageFile {

namespace {

constexpr int64_t longestSide = 8192;
constexpr int64_t pngSignature = 0x8950;
constexpr int64_t jpegSignature = 0xffd8;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Past the end of the stream each missing byte reads as 0xff, so the value means nothing until the
// stream's state is tested, as `Checked` does.
int64_t ReadBigEndian(std::istream& in, int bytes) {
    int64_t value = 0;
    while (bytes-- > 0) {
        value = value << 8 | (in.get() & 0xff);
    }
    return value;
}

// Takes the stream by reference and tests it after the caller's reads, so a header that was cut
// short fails here.
std::optional<Vec2Int> Checked(const std::istream& in, int64_t width, int64_t height) {
    if (!in || std::min(width, height) < 1 || std::max(width, height) > longestSide) {
        return std::nullopt;
    }
    return Vec2Int(width, height);
}

std::optional<Vec2Int> ReadPngSize(std::istream& in) {
    // Before the width come the signature of 8 bytes and the length and type of the first chunk, 4
    // bytes each.
    constexpr int headerFields = 16;
    in.seekg(headerFields);
    const int64_t width = ReadBigEndian(in, 4);
    return Checked(in, width, ReadBigEndian(in, 4));
}

// Expects the stream just behind the two signature bytes, where `ReadSize` leaves it. Hops from
// segment to segment until one that starts a frame gives the size. Anything but 0xff where a
// marker should stand ends the search, the end of the file included.
std::optional<Vec2Int> ReadJpegSize(std::istream& in) {
    while (in.get() == 0xff) {
        // A marker may be preceded by any number of 0xff fill bytes.
        while (in.peek() == 0xff) {
            in.get();
        }
        const int marker = in.get();
        const int64_t length = ReadBigEndian(in, 2);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) {
            in.ignore(1);  // bits to a sample
            // JPEG stores the height before the width, so it must be read first.
            const int64_t height = ReadBigEndian(in, 2);
            return Checked(in, ReadBigEndian(in, 2), height);
        }
        // The length counts its own two bytes: 16 leaves 14 to skip. A damaged length below 2
        // skips nothing.
        in.ignore(std::max<int64_t>(length - 2, 0));
    }
    return std::nullopt;
}

// A negative stride makes libpng put the file's top row last in memory, so no flip is needed. A
// width of 10 gives -40.
int BottomUpStride(const Image& image) {
    return -4 * image.Size().x;
}

/// Straight into the image: memory that is touched for the first time costs as much as the decoding.
std::optional<Image> ReadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
    if (!png_image_begin_read_from_file(&png, file.c_str()) || std::max(png.width, png.height) > longestSide) {
        return std::nullopt;
    }
    // Set between the two calls, this has libpng convert whatever the file holds to four bytes a
    // pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(Vec2Int(png.width, png.height));
    if (!png_image_finish_read(&png, nullptr, image.Pixels().data(), BottomUpStride(image), nullptr)) {
        return std::nullopt;
    }
    return image;
}

std::optional<Image> ReadJpeg(const std::filesystem::path& file) {
    // Once and for all, or each thread would start the decoder for itself.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG);
    const Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!surface) {
        return std::nullopt;
    }
    Image image({surface->w, surface->h});
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.Pixels().data(), surface->w * 4) != 0) {
        return std::nullopt;
    }
    image.FlipRows();
    return image;
}

}  // namespace

std::optional<Vec2Int> ReadSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    switch (ReadBigEndian(in, 2)) {
        case pngSignature: return ReadPngSize(in);
        case jpegSignature: return ReadJpegSize(in);
        default: return std::nullopt;
    }
}

// Whatever passes `ReadSize` is one of the two formats, so a single comparison then chooses the
// decoder.
std::optional<Image> Read(const std::filesystem::path& file) {
    if (!ReadSize(file)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    return ReadBigEndian(in, 2) == pngSignature ? ReadPng(file) : ReadJpeg(file);
}

std::string EncodePng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<uint32_t>(image.Size().x),
                  .height = static_cast<uint32_t>(image.Size().y),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound for the encoded size. Writing replaces it with the true one, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, 0);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Pixels().data(), BottomUpStride(image),
                                   nullptr)) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string EncodeJpeg(const Image& image, int quality) {
    Image rows = image;
    rows.FlipRows();  // the encoder starts at the top
    // The surface borrows the pixels of `rows`, which therefore has to outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(rows.Pixels().data(), image.Size().x, image.Size().y, 32,
                                                             image.Size().x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops* out = SDL_AllocRW();
    if (!surface || !out) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    // The stream carries the address of `bytes`, and its write function appends each piece there,
    // so the file grows in memory.
    out->hidden.unknown.data1 = &bytes;
    out->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(context->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    out->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    // The 1 hands `out` over to be closed by the call, which frees it through the close function
    // above.
    if (IMG_SaveJPG_RW(surface.get(), out, 1, quality) != 0) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    return bytes;
}

}  // namespace Platform::ImageFile
