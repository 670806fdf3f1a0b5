#pragma once

#include <array>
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
    /// One copy of a sprite. Shapes are in the sprite's own coordinates, from (0, 0) to (1, 1).
    struct Region {
        Texture* texture = nullptr;
        Rect uv;
        Rect box;                     // around all that is not transparent; without area when nothing is
        std::array<Vec2, 8> outline;  // the box with its empty corners cut off
        float cutOff = 0;             // the share of the sprite that the outline saves over the box
        bool opaque = false;          // told only of a picture large enough to have a texture of its own
    };

    SpriteAtlas();
    ~SpriteAtlas();

    /// The copy to draw at `density` pixels to the authored pixel. Good until the next call.
    const Region& Find(const Sprite& sprite, float density);

    /// The least density that sprites are decoded for, so that one which grows into view is decoded once.
    void SetScreenDensity(float density) { _screenDensity = density; }

    /// Between scenes: lets the large pictures go, and the small ones too once they have piled up.
    void Trim();

    /// Between frames: lets go of the copies that were replaced, and of those whose sprites are gone.
    void Sweep();

private:
    struct Page;

    struct Entry {
        Identity sprite;
        int finest = 0;  // the halvings from the file to the first copy
        std::vector<Region> copies;
        std::vector<std::unique_ptr<Texture>> ownTextures;
    };

    Entry& EntryOf(const Sprite& sprite);
    void Load(Entry& entry, const Sprite& sprite, int finest);
    void Pack(Region& region, const Image& image, Vec2 extent);

    std::unordered_map<uint32_t, Entry> _entries;  // by the slot of the sprite's identity
    std::vector<std::unique_ptr<Page>> _pages;
    std::vector<std::unique_ptr<Texture>> _replaced;  // the frame being drawn may still name them
    float _screenDensity = 1;
};

}  // namespace Platform
