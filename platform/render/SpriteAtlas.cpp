#include "platform/render/SpriteAtlas.h"

#include <atomic>
#include <future>
#include <thread>

#include <stb/stb_rect_pack.h>

#include "platform/render/ImageFile.h"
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

/// As shares of `extent`, the pixels of the image that its sprite spans.
Rect VisibleBox(const Image& image, Vec2 extent) {
    Vec2Int min = image.Size();
    Vec2Int max(-1);
    const auto isVisible = [](Pixel pixel) { return pixel.a > 0; };
    for (int y = 0; y < image.Size().y; ++y) {
        const std::span<const Pixel> row(&image.At(0, y), image.Size().x);
        if (const auto first = std::ranges::find_if(row, isVisible); first != row.end()) {
            min = glm::min(min, Vec2Int(first - row.begin(), y));
            max = glm::max(max, Vec2Int(row.rend() - std::find_if(row.rbegin(), row.rend(), isVisible) - 1, y));
        }
    }
    // The filter spreads a pixel as far as the middle of its neighbour.
    return max.x < 0 ? Rect()
                     : Rect{glm::max(Vec2(min) - 0.5f, Vec2(0)) / extent, glm::min(Vec2(max) + 1.5f, extent) / extent};
}

template <class Item, class Work>
void OnEveryCore(std::vector<Item>& items, Work work) {
    std::atomic<size_t> next = 0;
    const auto workOff = [&] {
        for (size_t i; (i = next++) < items.size();) {
            work(items[i]);
        }
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min<size_t>(items.size(), std::thread::hardware_concurrency())) {
        others.push_back(std::async(std::launch::async, workOff));
    }
    workOff();
    for (std::future<void>& other : others) {
        other.get();
    }
}

}  // namespace

/// The part of loading a sprite that touches nothing shared.
struct SpriteAtlas::Job {
    void Prepare(Image image) {
        image.Premultiply();
        Vec2 extent = image.Size();  // halving an odd size leaves part of a pixel over
        for (int halving = 0; halving < finest; ++halving, extent /= 2) {
            image = image.Halved();
        }
        const Vec2Int size = image.Size();
        packed = size.x * size.y <= largestPackedArea && std::max(size.x, size.y) + 2 <= pageSide;
        const bool opaque = !packed && IsOpaque(image);
        copies.reserve(copiesOfASprite);
        for (; copies.size() < copiesOfASprite; extent /= 2) {
            Region region{.box = VisibleBox(image, extent), .opaque = opaque};
            Image half = image.Halved();
            // In a page, a frame keeps the filter from reaching into the neighbours.
            const Vec2 corner(packed ? 1 : 0);
            Image kept = packed ? image.Extruded() : std::move(image);
            region.uv = {corner, corner + extent};
            copies.emplace_back(region, std::move(kept));
            image = std::move(half);
        }
    }

    const Sprite* sprite;
    int finest;
    bool packed = false;
    std::vector<std::pair<Region, Image>> copies;  // each region's uv is still in pixels of its image
};

struct SpriteAtlas::Page {
    Page() { stbrp_init_target(&packer, pageSide, pageSide, nodes.data(), pageSide); }

    Texture texture{Vec2Int(pageSide)};
    stbrp_context packer;
    std::array<stbrp_node, pageSide> nodes;
};

SpriteAtlas::SpriteAtlas() = default;
SpriteAtlas::~SpriteAtlas() = default;

const SpriteAtlas::Region* SpriteAtlas::Find(const Sprite& sprite, float density) {
    Entry& entry = EntryOf(sprite);
    entry.drawnInScene = true;
    const int halvings = HalvingsFor(sprite, density);
    if (!entry.missing && !entry.copies.empty() && halvings >= entry.finest) {
        return &entry.copies[std::min(halvings - entry.finest, copiesOfASprite - 1)];
    }
    if (!std::exchange(entry.missing, true)) {
        entry.finest = HalvingsFor(sprite, _screenDensity);
        _missing.emplace_back(&sprite);
    }
    entry.finest = std::min(entry.finest, halvings);
    return nullptr;
}

bool SpriteAtlas::DecodeMissing() {
    std::vector<Job> jobs;
    for (const Ref<const Sprite>& sprite : std::exchange(_missing, {})) {
        jobs.push_back({&*sprite, EntryOf(*sprite).finest});
    }
    // The tallest first, which packs best and starts the longest jobs early.
    std::ranges::stable_sort(jobs, std::greater(), [](const Job& job) { return job.sprite->Size().y; });
    OnEveryCore(jobs, [](Job& job) {
        if (std::optional<Image> image = ImageFile::Read(job.sprite->File())) {
            job.Prepare(std::move(*image));
        }
    });
    for (Job& job : jobs) {
        if (job.copies.empty()) {
            job.Prepare(job.sprite->Decode());  // reports the fault, as only this thread may
        }
        Store(job);
    }
    return !jobs.empty();
}

void SpriteAtlas::Trim() {
    if (_pages.size() > pagesKept) {
        std::erase_if(_entries, [](const auto& item) { return item.second.ownTextures.empty(); });
        _pages.clear();
    }
    std::erase_if(_entries,
                  [](const auto& item) { return !item.second.ownTextures.empty() && !item.second.drawnInScene; });
    for (auto& [slot, entry] : _entries) {
        entry.drawnInScene = false;
    }
}

void SpriteAtlas::Sweep() {
    std::erase_if(_entries, [](const auto& item) { return !item.second.sprite.IsAlive(); });
}

SpriteAtlas::Entry& SpriteAtlas::EntryOf(const Sprite& sprite) {
    Entry& entry = _entries[sprite.GetIdentity().slot];
    if (entry.sprite != sprite.GetIdentity()) {
        entry = {.sprite = sprite.GetIdentity()};
    }
    return entry;
}

void SpriteAtlas::Store(Job& job) {
    Entry& entry = EntryOf(*job.sprite);
    entry.missing = false;
    entry.copies.clear();
    entry.ownTextures.clear();
    for (auto& [region, image] : job.copies) {
        Vec2Int corner;
        if (job.packed) {
            std::tie(region.texture, corner) = Reserve(image.Size());
        } else {
            region.texture = entry.ownTextures.emplace_back(std::make_unique<Texture>(image.Size())).get();
        }
        const Vec2 size = region.texture->Size();
        region.uv = {(region.uv.min + Vec2(corner)) / size, (region.uv.max + Vec2(corner)) / size};
        region.texture->WritePremultiplied(corner, std::move(image));
        entry.copies.push_back(region);
    }
}

std::pair<Texture*, Vec2Int> SpriteAtlas::Reserve(Vec2Int size) {
    for (size_t i = 0;; ++i) {
        Page& page = i < _pages.size() ? *_pages[i] : *_pages.emplace_back(std::make_unique<Page>());
        stbrp_rect rect{.w = size.x, .h = size.y};
        if (stbrp_pack_rects(&page.packer, &rect, 1)) {
            return {&page.texture, {rect.x, rect.y}};
        }
    }
}

}  // namespace Platform
