#include "platform/render/SpriteAtlas.h"

#include <limits>

#include <stb/stb_rect_pack.h>

#include "platform/render/Sprite.h"

namespace Platform {

namespace {

constexpr int pageSide = 2048;
constexpr size_t pagesKept = 2;
constexpr int largestPackedArea = 640 * 640;
constexpr int copiesOfASprite = 4;
constexpr int mostHalvings = 8;

/// How far a copy is stretched before the next finer one is taken.
constexpr float magnification = 1.2f;

int HalvingsFor(const Sprite& sprite, float density) {
    int halvings = 0;
    for (float next = sprite.Scale() / 2; next * magnification >= density && halvings < mostHalvings; next /= 2) {
        ++halvings;
    }
    return halvings;
}

bool IsOpaque(const Image& image) {
    return std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
}

/// Finds the box and the outline of an image whose sprite spans `extent` pixels of it.
SpriteAtlas::Region Trace(const Image& image, Vec2 extent) {
    // The reach of the picture along x, y, x + y and x - y, with a pixel to spare for the filter.
    Vec4 low(std::numeric_limits<float>::max());
    Vec4 high(std::numeric_limits<float>::lowest());
    const auto reach = [&](int x, int y) {
        const Vec4 along(x + 0.5f, y + 0.5f, x + y + 1, x - y);
        low = glm::min(low, along - Vec4(1, 1, 2, 2));
        high = glm::max(high, along + Vec4(1, 1, 2, 2));
    };
    for (int y = 0; y < image.Size().y; ++y) {
        const Pixel* row = &image.At(0, y);
        int left = 0;
        int right = image.Size().x - 1;
        while (left <= right && row[left].a == 0) {
            ++left;
        }
        while (left < right && row[right].a == 0) {
            --right;
        }
        if (left <= right) {
            reach(left, y);
            reach(right, y);
        }
    }
    SpriteAtlas::Region region;
    if (low.x > high.x) {
        return region;
    }

    const Vec2 min = glm::max(Vec2(low), Vec2(0));
    const Vec2 max = glm::min(Vec2(high), extent);
    // The legs of the empty corners, counter-clockwise from the bottom left.
    const Vec4 cut = glm::max(
        Vec4(low.z - (min.x + min.y), (max.x - min.y) - high.w, (max.x + max.y) - high.z, low.w - (min.x - max.y)),
        Vec4(0));
    region.box = {min / extent, max / extent};
    region.outline = {{{min.x, min.y + cut[0]},
                       {min.x + cut[0], min.y},
                       {max.x - cut[1], min.y},
                       {max.x, min.y + cut[1]},
                       {max.x, max.y - cut[2]},
                       {max.x - cut[2], max.y},
                       {min.x + cut[3], max.y},
                       {min.x, max.y - cut[3]}}};
    for (Vec2& corner : region.outline) {
        corner /= extent;
    }
    region.cutOff = glm::dot(cut, cut) / 2 / (extent.x * extent.y);
    return region;
}

}  // namespace

struct SpriteAtlas::Page {
    Page() { stbrp_init_target(&packer, pageSide, pageSide, nodes.data(), pageSide); }

    std::optional<Vec2Int> Reserve(Vec2Int size) {
        stbrp_rect rect{.w = size.x, .h = size.y};
        return stbrp_pack_rects(&packer, &rect, 1) ? std::optional(Vec2Int(rect.x, rect.y)) : std::nullopt;
    }

    Texture texture{Vec2Int(pageSide)};
    stbrp_context packer;
    std::array<stbrp_node, pageSide> nodes;
};

SpriteAtlas::SpriteAtlas() = default;
SpriteAtlas::~SpriteAtlas() = default;

const SpriteAtlas::Region& SpriteAtlas::Find(const Sprite& sprite, float density) {
    Entry& entry = EntryOf(sprite);
    const int halvings = HalvingsFor(sprite, density);
    if (entry.copies.empty() || halvings < entry.finest) {
        Load(entry, sprite, std::min(halvings, HalvingsFor(sprite, _screenDensity)));
    }
    return entry.copies[std::min(halvings - entry.finest, copiesOfASprite - 1)];
}

void SpriteAtlas::Trim() {
    if (_pages.size() > pagesKept) {
        _entries.clear();
        _pages.clear();
    }
    std::erase_if(_entries, [](const auto& item) { return !item.second.ownTextures.empty(); });
}

void SpriteAtlas::Sweep() {
    _replaced.clear();
    std::erase_if(_entries, [](const auto& item) { return !item.second.sprite.IsAlive(); });
}

SpriteAtlas::Entry& SpriteAtlas::EntryOf(const Sprite& sprite) {
    Entry& entry = _entries[sprite.GetIdentity().slot];
    if (entry.sprite != sprite.GetIdentity()) {
        entry = {.sprite = sprite.GetIdentity()};
    }
    return entry;
}

void SpriteAtlas::Load(Entry& entry, const Sprite& sprite, int finest) {
    std::ranges::move(entry.ownTextures, std::back_inserter(_replaced));
    entry.ownTextures.clear();
    entry.copies.clear();
    entry.finest = finest;

    Image image = sprite.Decode();
    image.Premultiply();
    Vec2 extent = image.Size();  // halving an odd size leaves part of a pixel over
    for (int halving = 0; halving < finest; ++halving) {
        image = image.Halved();
        extent /= 2;
    }

    const Vec2Int size = image.Size();
    const bool packed = size.x * size.y <= largestPackedArea && std::max(size.x, size.y) + 2 <= pageSide;
    const bool opaque = !packed && IsOpaque(image);
    while (entry.copies.size() < copiesOfASprite) {
        Region& region = entry.copies.emplace_back(Trace(image, extent));
        Image half = image.Halved();
        if (packed) {
            Pack(region, image, extent);
        } else {
            region.texture = entry.ownTextures.emplace_back(std::make_unique<Texture>(image.Size())).get();
            region.uv = {{0, 0}, extent / Vec2(image.Size())};
            region.opaque = opaque;
            region.texture->WritePremultiplied({0, 0}, std::move(image));
        }
        image = std::move(half);
        extent /= 2;
    }
}

void SpriteAtlas::Pack(Region& region, const Image& image, Vec2 extent) {
    Image framed = image.Extruded();  // or the filter would reach into the neighbours
    for (size_t i = 0;; ++i) {
        Page& page = i < _pages.size() ? *_pages[i] : *_pages.emplace_back(std::make_unique<Page>());
        if (const std::optional<Vec2Int> corner = page.Reserve(framed.Size())) {
            const Vec2 min = *corner + 1;
            region.texture = &page.texture;
            region.uv = {min / float(pageSide), (min + extent) / float(pageSide)};
            page.texture.WritePremultiplied(*corner, std::move(framed));
            return;
        }
    }
}

}  // namespace Platform
