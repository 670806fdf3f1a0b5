#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"

namespace Quorvel {

/// Swaps a menu item's resting glow for a brighter one while the pointer is over it.
class HoverEffect final : public Behaviour {
public:
    static void Describe(Schema<HoverEffect>& schema) {
        schema.Field("UIGlowNormal", &HoverEffect::UIGlowNormal).Required();
        schema.Field("UIGlowHover", &HoverEffect::UIGlowHover).Required();
    }

private:
    void HandlePointerEnter(const PointerEvent&) override { Glow(true); }
    void HandlePointerExit(const PointerEvent&) override { Glow(false); }

    void Glow(bool hover) {
        UIGlowNormal->SetActive(!hover);
        UIGlowHover->SetActive(hover);
    }

    Ref<SceneObject> UIGlowNormal;
    Ref<SceneObject> UIGlowHover;
};

REGISTER_CLASS(HoverEffect);

}  // namespace Quorvel
