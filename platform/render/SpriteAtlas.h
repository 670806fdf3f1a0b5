#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace Platform {

class Sprite;

/// Decodes sprites as they are first drawn, and packs them into a few textures so that they are drawn together.
///
/// A sprite is kept no finer than the screen shows it, and at a few halvings of that. Choosing one copy for each
/// sprite drawn costs a software rasteriser far less than mipmaps, which it would weigh at every pixel.
class SpriteAtlas {
public:
    /// One copy of a sprite.
    struct Region {
        Texture* texture = nullptr;
        Rect uv;
        Rect box;             // around all that is not transparent, within the sprite's (0, 0) to (1, 1)
        bool opaque = false;  // told only of a picture large enough to have a texture of its own
    };

    SpriteAtlas();
    ~SpriteAtlas();

    /// The copy to draw at `density` pixels to the authored pixel. Null when it has yet to be decoded.
    const Region* Find(const Sprite& sprite, float density);

    /// Decodes all that `Find` could not give, on every core. True when there was any: what was drawn since the last
    /// call must then be drawn again.
    bool DecodeMissing();

    /// The sprite is likely to be drawn soon, as the scene being built shows it: it starts decoding on the cores that
    /// are idle, and what it has already is kept through the next `Trim`.
    void Foresee(const Sprite& sprite);

    /// The least density that sprites are decoded for, so that one which grows into view is decoded once.
    void SetScreenDensity(float density) { _screenDensity = density; }

    /// Between scenes: lets go of the large pictures that the scene now ending did not draw, and of the small ones
    /// once they have piled up.
    void Trim();

    /// Between frames: lets go of the copies of sprites that are gone.
    void Sweep();

private:
    struct Page;
    struct Job;
    struct Task;
    class Decoders;

    struct Entry {
        Identity sprite;
        int finest = 0;  // the halvings from the file to the first copy
        std::vector<Region> copies;
        std::vector<std::unique_ptr<Texture>> ownTextures;
        bool missing = false;
        bool drawnInScene = false;
    };

    Entry& EntryOf(const Sprite& sprite);
    /// What was foreseen of the sprite at `finest` halvings or finer, taken out of the read-ahead.
    std::shared_ptr<Task> TakeForeseen(const Sprite& sprite, int finest);
    template <class Predicate>
    void DropForeseen(Predicate drops);
    Decoders& GetDecoders();
    void Store(Job& job);
    std::pair<Texture*, Vec2Int> Reserve(Vec2Int size);

    std::unordered_map<uint32_t, Entry> _entries;  // by the slot of the sprite's identity
    std::vector<std::unique_ptr<Page>> _pages;
    std::vector<Ref<const Sprite>> _missing;
    float _screenDensity = 1;
    std::unordered_map<uint32_t, std::shared_ptr<Task>> _foreseen;  // by the slot of the sprite's identity
    std::unordered_map<uint32_t, Identity> _unseen;                 // the sprites foreseen in vain
    int _trims = 0;
    std::unique_ptr<Decoders> _decoders;  // made for the first picture
};

}  // namespace Platform
