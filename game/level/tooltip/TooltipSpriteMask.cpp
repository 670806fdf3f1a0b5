/*
 * Compares the tooltip's own active flag with the last one seen, in each frame, and passes only
 * changes on to the mask.
 */
#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/render/SpriteMask.h"
#include "platform/scene/SceneObject.h"

namespace Quorvel {

/// Keeps a sprite mask on for as long as the tooltip shows.
class TooltipSpriteMask final : public Behaviour {
public:
    static void Describe(Schema<TooltipSpriteMask>& schema) {
        schema.Field("tooltip", &TooltipSpriteMask::tooltip).Required();
        schema.Field("spriteMask", &TooltipSpriteMask::spriteMask).Required();
    }

private:
    void HandleFrame() override {
        if (tooltip->ActiveSelf() != isActive) {
            isActive = !isActive;
            spriteMask->SetEnabled(isActive);
        }
    }

    Ref<SceneObject> tooltip;
    Ref<SpriteMask> spriteMask;
    // The mask has to start switched off to match this: while the tooltip is hidden from the
    // start, nothing is sent to it.
    bool isActive = false;
};

REGISTER_CLASS(TooltipSpriteMask);

}  // namespace Quorvel
