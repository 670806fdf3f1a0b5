#include "game/Namespaces.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Quorvel {
namespace {

/// Puts the level's interface into the scene, once all of the level's own objects have been created.
class UILoader final : public Behaviour {
public:
    static void Describe(Schema<UILoader>& schema) { schema.Field("ui", &UILoader::_template).Required(); }

private:
    void HandleStarted() override { Instantiate(_template, Owner().Parent())->SetCamera(Camera::Main()); }

    Ref<Canvas> _template;
};

REGISTER_CLASS(UILoader);

}  // namespace
}  // namespace Quorvel
