#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/layout/Box.h"

// The map's camera takes in more of the world on a narrower screen.

namespace Quorvel {
namespace {

constexpr float wideSize = 5.4f;
constexpr float narrowSize = 6.4f;

/// Wider than 3:2.
bool IsWide() {
    return Screen::Height() > 0 && static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) > 1.5f;
}

void SetCameraSize(float size) {
    if (Ref<Camera> camera = Camera::Main()) {
        camera->SetOrthographicSize(size);
    }
}

}  // namespace

/// On the base map, where some things are moved up to keep them in view on a narrow screen.
class MapCameraSetCorrectSize final : public Behaviour {
public:
    static void Describe(Schema<MapCameraSetCorrectSize>& schema) {
        schema.Field("affectedObjects", &MapCameraSetCorrectSize::affectedObjects);
    }

private:
    void HandleCreated() override {
        if (IsWide()) {
            SetCameraSize(wideSize);
            return;
        }
        SetCameraSize(narrowSize);
        for (const Ref<SceneObject>& object : affectedObjects) {
            Vec3 shift = object->Get<Box>() ? Vec3(0.85f, 0.85f, 0) : Vec3(0, 0.54f, 0);  // world units
            object->SetPosition(object->Position() + shift);
        }
    }

    std::vector<Ref<SceneObject>> affectedObjects;
};

REGISTER_CLASS(MapCameraSetCorrectSize);

/// On the collector's map, which moves nothing.
class MapCameraSetCorrectSizeCE final : public Behaviour {
private:
    void HandleCreated() override { SetCameraSize(IsWide() ? wideSize : narrowSize); }
};

REGISTER_CLASS(MapCameraSetCorrectSizeCE);

}  // namespace Quorvel
