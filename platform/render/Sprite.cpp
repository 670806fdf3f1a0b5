#include "platform/render/Sprite.h"

#include <fmt/core.h>

#include "platform/content/ContentLibrary.h"
#include "platform/content/Node.h"
#include "platform/core/Faults.h"
#include "platform/render/ImageFile.h"
#include "platform/storage/Files.h"

namespace Platform {

namespace {

constexpr Vec2Int standInSize{64, 64};
constexpr Pixel standInColor{128, 128, 128, 96};

// `count` can be 4 at most; with 2, only the first two numbers are filled in, and the caller keeps
// just those.
Vec4 NumbersOf(const Node& list, int count) {
    if (std::ssize(list.Items()) != count) {
        list.Expected(fmt::format("{} numbers", count));
    }
    Vec4 numbers;
    for (int i = 0; i < count; ++i) {
        numbers[i] = list.Items()[i]->Float();
    }
    return numbers;
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Load(ContentLibrary& library, std::string_view name) {
    for (const char* extension : {"png", "jpg"}) {
        if (const auto file = library.FindFile(fmt::format("art/{}.{}", name, extension))) {
            if (std::unique_ptr<Sprite> sprite = FromFile(*file)) {
                return sprite;
            }
            // A damaged png ends the search even if there is a jpg of the same name. Null is left
            // to mean that neither was found.
            ReportFault(fmt::format("the picture {} is damaged", file->string()));
            return std::unique_ptr<Sprite>(new Sprite({}, standInSize));
        }
    }
    return nullptr;
}

std::unique_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file, const std::optional<Vec2>& pivot) {
    const std::optional<Vec2Int> size = ImageFile::ReadSize(file);
    if (!size) {
        return nullptr;
    }
    std::unique_ptr<Sprite> sprite(new Sprite(file, *size));
    sprite->SetName(file.stem());
    if (const auto measures = std::filesystem::path(file).replace_extension("sprite"); Files::Exists(measures)) {
        sprite->ReadMeasures(*Node::Parse(Files::Read(measures), measures));
    }
    // Has to follow ReadMeasures: the caller's pivot wins over the one in the file, which wins
    // over the centre.
    sprite->_pivot = pivot.value_or(sprite->_pivot);
    return sprite;
}

Image Sprite::Decode() const {
    if (!_file.empty()) {
        if (std::optional<Image> image = ImageFile::Read(_file)) {
            return std::move(*image);
        }
        ReportFault(fmt::format("the picture {} is damaged", _file.string()));
    }
    return Image(standInSize, standInColor);
}

Texture& Sprite::AsTexture() const {
    // Decoded on the first call and kept, so the reference holds for as long as the sprite does.
    if (!_texture) {
        _texture = std::make_unique<Texture>(Decode());
    }
    return *_texture;
}

void Sprite::ReadMeasures(const Node& measures) {
    if (const NodePtr scale = measures.Find("scale")) {
        _scale = scale->Float();
        // Phrased as a negation so that NaN is caught too. Size() divides by the scale: a file 200
        // pixels wide at scale 2 measures 100 authored pixels, or 1 world unit.
        if (!(_scale > 0)) {
            scale->Expected("a scale above 0");
        }
    }
    if (const NodePtr pivot = measures.Find("pivot")) {
        _pivot = NumbersOf(*pivot, 2);
    }
    if (const NodePtr border = measures.Find("border")) {
        const Vec4 sides = NumbersOf(*border, 4);
        // The file lists the sides as left, bottom, right, top.
        _border = {sides[0], sides[1], sides[2], sides[3]};
    }
}

}  // namespace Platform
