#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/graphics/Graphic.h"

namespace Platform {

/// A blurred still of the screen, stretched over its box, to lie behind a window. Its colour tints the still.
class BlurredScreen final : public Graphic {
public:
    static void Describe(Schema<BlurredScreen>& schema);

    BlurredScreen() : Graphic(Color(), true) {}

    /// Takes the screen as it is now, without the last still. Until then it shows nothing.
    void Capture();
    void Release() { _still.reset(); }

    void Draw(DrawList& list, const Surface& surface) override;

private:
    std::optional<Texture> _still;
};

}  // namespace Platform
