#include "platform/render/SpriteAtlas.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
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

}  // namespace

/// The part of loading a sprite that touches nothing shared.
struct SpriteAtlas::Job {
    Job(const Sprite& sprite, int finest) : sprite(&sprite), file(sprite.File()), finest(finest) {}

    void Run() {
        if (std::optional<Image> image = ImageFile::Read(file)) {
            Prepare(std::move(*image));
        }
    }

    void Prepare(Image image) {
        // An opaque picture needs neither premultiplying nor a box around what shows.
        const bool opaque = IsOpaque(image);
        if (!opaque) {
            image.Premultiply();
        }
        Vec2 extent = image.Size();  // halving an odd size leaves part of a pixel over
        for (int halving = 0; halving < finest; ++halving, extent /= 2) {
            image = image.Halved();
        }
        const Vec2Int size = image.Size();
        packed = size.x * size.y <= largestPackedArea && std::max(size.x, size.y) + 2 <= pageSide;
        copies.reserve(copiesOfASprite);
        for (; copies.size() < copiesOfASprite; extent /= 2) {
            Region region{.box = opaque ? Rect{Vec2(0), Vec2(1)} : VisibleBox(image, extent),
                          .opaque = opaque && !packed};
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
    std::filesystem::path file;
    int finest;
    bool packed = false;
    std::vector<std::pair<Region, Image>> copies;  // each region's uv is still in pixels of its image
};

/// A job that whoever claims it first runs: a thread of the decoders, or the drawing once it needs the picture.
struct SpriteAtlas::Task {
    Task(const Sprite& sprite, int finest, int trim)
        : job(sprite, finest), identity(sprite.GetIdentity()), trim(trim) {}

    bool Claim() {
        bool expected = false;
        return claimed.compare_exchange_strong(expected, true);
    }

    Job job;
    Identity identity;
    int trim;  // the trims before it was started
    std::atomic<bool> claimed = false;
    bool done = false;  // under the decoders' lock
};

/// Threads that decode pictures, and sleep while there are none. A few threads that last keep what the decoding
/// allocates in a few pools of memory, where threads made for each round would each leave one of their own.
class SpriteAtlas::Decoders {
public:
    Decoders() {
        // One core is the game's, which builds the scene meanwhile, or decodes too.
        const unsigned threads = std::max(std::thread::hardware_concurrency(), 2u) - 1;
        for (unsigned i = 0; i < threads; ++i) {
            _threads.emplace_back([this] { Work(); });
        }
    }

    Decoders(const Decoders&) = delete;

    ~Decoders() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) {
            thread.join();
        }
    }

    void Start(std::shared_ptr<Task> task) {
        {
            const std::scoped_lock lock(_mutex);
            _queue.push_back(std::move(task));
        }
        _wake.notify_one();
    }

    /// Runs the task on this thread unless another has claimed it.
    void Help(Task& task) {
        if (task.Claim()) {
            Run(task);
        }
    }

    void Await(const Task& task) {
        std::unique_lock lock(_mutex);
        _finished.wait(lock, [&] { return task.done; });
    }

private:
    void Work() {
        for (;;) {
            std::shared_ptr<Task> task;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
                if (_stopping) {
                    return;
                }
                task = std::move(_queue.front());
                _queue.pop_front();
            }
            if (task->Claim()) {
                Run(*task);
            }
        }
    }

    void Run(Task& task) {
        task.job.Run();
        {
            const std::scoped_lock lock(_mutex);
            task.done = true;
        }
        _finished.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    std::deque<std::shared_ptr<Task>> _queue;
    std::vector<std::thread> _threads;
    bool _stopping = false;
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
    if (_missing.empty()) {
        return false;
    }
    std::vector<std::shared_ptr<Task>> tasks;
    std::vector<std::shared_ptr<Task>> fresh;
    for (const Ref<const Sprite>& sprite : std::exchange(_missing, {})) {
        const int finest = EntryOf(*sprite).finest;
        if (std::shared_ptr<Task> foreseen = TakeForeseen(*sprite, finest)) {
            tasks.push_back(std::move(foreseen));
        } else {
            tasks.push_back(fresh.emplace_back(std::make_shared<Task>(*sprite, finest, _trims)));
        }
    }
    // The tallest first, which packs best and starts the longest jobs early.
    const auto height = [](const std::shared_ptr<Task>& task) { return task->job.sprite->Size().y; };
    std::ranges::stable_sort(fresh, std::greater(), height);
    std::ranges::stable_sort(tasks, std::greater(), height);
    for (const std::shared_ptr<Task>& task : fresh) {
        GetDecoders().Start(task);
    }
    for (const std::shared_ptr<Task>& task : tasks) {
        GetDecoders().Help(*task);
    }
    for (const std::shared_ptr<Task>& task : tasks) {
        GetDecoders().Await(*task);
    }
    for (const std::shared_ptr<Task>& task : tasks) {
        if (task->job.copies.empty()) {
            task->job.Prepare(task->job.sprite->Decode());  // reports the fault, as only this thread may
        }
        Store(task->job);
    }
    return true;
}

void SpriteAtlas::Foresee(const Sprite& sprite) {
    if (sprite.File().empty()) {
        return;
    }
    const uint32_t slot = sprite.GetIdentity().slot;
    if (const auto entry = _entries.find(slot);
        entry != _entries.end() && entry->second.sprite == sprite.GetIdentity() && !entry->second.copies.empty()) {
        entry->second.drawnInScene = true;
        return;
    }
    if (const auto unseen = _unseen.find(slot); unseen != _unseen.end() && unseen->second == sprite.GetIdentity()) {
        return;  // foreseen in vain once: it waits for its drawing from now on
    }
    std::shared_ptr<Task>& foreseen = _foreseen[slot];
    if (foreseen && foreseen->identity == sprite.GetIdentity()) {
        foreseen->trim = _trims;  // wanted again, by the scene that comes next
        return;
    }
    foreseen = std::make_shared<Task>(sprite, HalvingsFor(sprite, _screenDensity), _trims);
    GetDecoders().Start(foreseen);
}

SpriteAtlas::Decoders& SpriteAtlas::GetDecoders() {
    if (!_decoders) {
        _decoders = std::make_unique<Decoders>();
    }
    return *_decoders;
}

template <class Predicate>
void SpriteAtlas::DropForeseen(Predicate drops) {
    std::erase_if(_foreseen, [&](const auto& item) {
        if (!drops(*item.second)) {
            return false;
        }
        item.second->Claim();  // so that no thread decodes it for nothing
        return true;
    });
}

std::shared_ptr<SpriteAtlas::Task> SpriteAtlas::TakeForeseen(const Sprite& sprite, int finest) {
    const auto found = _foreseen.find(sprite.GetIdentity().slot);
    if (found == _foreseen.end()) {
        return nullptr;
    }
    std::shared_ptr<Task> foreseen = std::move(found->second);
    _foreseen.erase(found);
    if (foreseen->identity != sprite.GetIdentity() || foreseen->job.finest > finest) {
        foreseen->Claim();  // so that no thread decodes it for nothing
        return nullptr;
    }
    return foreseen;
}

void SpriteAtlas::Trim() {
    // What the scene that starts now foresaw stays until the next trim.
    ++_trims;
    DropForeseen([this](const Task& foreseen) {
        if (foreseen.trim + 1 >= _trims) {
            return false;
        }
        _unseen.insert_or_assign(foreseen.identity.slot, foreseen.identity);
        return true;
    });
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
    DropForeseen([](const Task& foreseen) { return !foreseen.identity.IsAlive(); });
    std::erase_if(_unseen, [](const auto& item) { return !item.second.IsAlive(); });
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
    entry.finest = job.finest;
    _unseen.erase(job.sprite->GetIdentity().slot);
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
