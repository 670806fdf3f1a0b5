#pragma once

#include "platform/core/Service.h"
#include "platform/text/GlyphAtlas.h"

namespace Platform {

/// The game's typeface and the pictures of its glyphs.
class Fonts final : public Service<Fonts> {
public:
    explicit Fonts(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Read when first needed. Throws when it cannot be.
    const Typeface& GetTypeface() { return _typeface ? *_typeface : _typeface.emplace(_folder); }

    GlyphAtlas& Atlas() { return _atlas; }

private:
    std::filesystem::path _folder;
    std::optional<Typeface> _typeface;
    GlyphAtlas _atlas;
};

}  // namespace Platform
