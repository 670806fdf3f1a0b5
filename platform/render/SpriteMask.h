#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

/// Marks the place where its sprite is at least half opaque. Renderers can show only inside or only outside of all
/// the marked places, whatever their layer and order.
class SpriteMask final : public Behaviour, private Drawable {
public:
    static void Describe(Schema<SpriteMask>& schema);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }

private:
    void HandleEnabled() override;
    void HandleDisabled() override;
    std::optional<DrawOrder> OrderIn(const Camera* camera) const override;
    void Draw(DrawList& list) override;
    bool MasksOnly() const override { return true; }

    Ref<Sprite> _sprite;
};

}  // namespace Platform
