#include "engine/common/audio/AudioManager.h"
#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quorvel {

/// The sound of a menu button.
class ButtonClickSound final : public Behaviour {
public:
    static void Describe(Schema<ButtonClickSound>& schema) { schema.Field("audioData", &ButtonClickSound::_audioData); }

private:
    void HandlePointerClick(const PointerEvent&) override {
        Ref<AudioManager> manager = AudioManager::Instance();
        if (!_audioData || !manager) {
            Log::Error("audioData is null {}", Owner().Path());
            return;
        }
        manager->PlaySound(_audioData);
    }

    Ref<AudioData> _audioData;
};

REGISTER_CLASS(ButtonClickSound);

}  // namespace Quorvel
