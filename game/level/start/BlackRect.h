#pragma once

#include "engine/utils/singleton/SceneSingleton.h"
#include "game/Namespaces.h"
#include "platform/animation/Tween.h"
#include "platform/core/Hook.h"

namespace Platform {
class BlurredScreen;
}

namespace Quorvel {

/// The blurred, dimmed copy of the level behind the briefing and the dialogs. It is up from the level's beginning.
class BlackRect final : public SceneSingleton<BlackRect> {
public:
    static void Describe(Schema<BlackRect>& schema);

    Hook<> OnClick;

    /// Fades it away for good.
    void Hide();
    void Click() { OnClick.Raise(); }

private:
    void Init() override;
    Routine Appear();
    Routine Disappear();
    Tween FadeTo(Color color, float seconds);

    Ref<BlurredScreen> _image;
    RoutineHandle _hiding;
    Tween _sequence;
};

}  // namespace Quorvel
