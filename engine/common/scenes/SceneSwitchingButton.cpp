#include "engine/common/scenes/SceneField.h"
#include "engine/common/scenes/SceneSwitcher.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"

namespace Vorlune::Common {

/// Makes the button on its object switch to a scene, or without one back to the scene before.
class SceneSwitchingButton final : public Behaviour {
public:
    static void Describe(Schema<SceneSwitchingButton>& schema) {
        schema.Field("nextScene", &SceneSwitchingButton::_nextScene);
    }

private:
    void HandleStarted() override {
        Owner().Get<Button>()->onClick.Add(this, [this] { SceneSwitcher::Instance()->SwitchScene(_nextScene); });
    }

    SceneField _nextScene;
};

REGISTER_CLASS(SceneSwitchingButton);

}  // namespace Vorlune::Common
