#include "engine/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/render/Camera.h"

namespace Vorlune::Game {
namespace {

/// On a screen narrower than 16:9, shifts the camera towards the side that matters more.
class LevelCameraCenter final : public Behaviour {
public:
    static void Describe(Schema<LevelCameraCenter>& schema) {
        schema.Field("cameraOffset", &LevelCameraCenter::_cameraOffset);
    }

private:
    void HandleCreated() override {
        if (Ref<Camera> camera = Camera::Main()) {
            double height = 2.0 * camera->OrthographicSize();
            auto hiddenWidth = static_cast<float>(height * 16 / 9 - height * camera->Aspect());
            Vec3 position = camera->Owner().Position();
            camera->Owner().SetPosition({_cameraOffset * hiddenWidth * 0.5f, position.y, position.z});
        }
    }

    float _cameraOffset = 0;  // from -1, which keeps the left edge in view, to 1, which keeps the right
};

REGISTER_CLASS(LevelCameraCenter);

}  // namespace
}  // namespace Vorlune::Game
