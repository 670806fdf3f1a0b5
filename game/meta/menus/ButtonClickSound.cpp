/*
 * Plays one configured sound whenever its object is clicked.
 */
#include <fmt/core.h>

#include "game/Namespaces.h"
#include "game/level/Sounds.h"
#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"

namespace Quorvel {

/// The sound of a menu button.
class ButtonClickSound final : public Behaviour {
public:
    static void Describe(Schema<ButtonClickSound>& schema) { schema.Field("audioData", &ButtonClickSound::_audioData); }

private:
    void HandlePointerClick(const PointerEvent&) override {
        // The message is built on every click, with or without a sound, and carries the object's
        // path so that a log can tell which button it was.
        PlaySoundOr(_audioData, fmt::format("audioData is null {}", Owner().Path()));
    }

    Ref<AudioData> _audioData;
};

REGISTER_CLASS(ButtonClickSound);

}  // namespace Quorvel
