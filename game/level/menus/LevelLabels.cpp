#include "game/level/QuorvelLevelConfig.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Text.h"

// Labels that depend on which level this is.

namespace Quorvel {
namespace {

class LevelNumberText final : public Behaviour {
public:
    static void Describe(Schema<LevelNumberText>& schema) {
        schema.Field("number", &LevelNumberText::_number).Required();
    }

private:
    void HandleStarted() override { _number->SetText(QuorvelLevelConfig::Current()->LevelNum()); }

    Ref<Text> _number;
};

/// Hides the label of the hidden object in a bonus level, which has none.
class HOBInfoDetector final : public Behaviour {
public:
    static void Describe(Schema<HOBInfoDetector>& schema) {
        schema.Field("hobLabel", &HOBInfoDetector::hobLabel).Required();
    }

private:
    void HandleStarted() override {
        if (QuorvelLevelConfig::Current()->LevelNum().find('b') != std::string::npos) {
            hobLabel->SetActive(false);
        }
    }

    Ref<SceneObject> hobLabel;
};

REGISTER_CLASS(LevelNumberText);
REGISTER_CLASS(HOBInfoDetector);

}  // namespace
}  // namespace Quorvel
