#pragma once

#include "engine/game/components/BaseComponent.h"
#include "platform/animation/Tween.h"

namespace Vorlune::Game {

class TweenComponent;

/// An authored motion for any level object.
class ScriptableTween : public Asset {
public:
    /// An empty handle for none.
    virtual Tween GetTweenSequenceFor(TweenComponent& component) const = 0;
};

enum class TweenComponentStateType { Base = 0 };

class TweenComponentState : public BaseComponentState<TweenComponentStateType> {
public:
    static void Describe(Schema<TweenComponentState>& schema);

    const Ref<ScriptableTween>& GetScriptableTween() const { return _scriptableTween; }

private:
    Ref<ScriptableTween> _scriptableTween;
};

/// Plays a motion when its state begins, and drops it unannounced when the state ends first.
class TweenComponent final : public BaseComponent<TweenComponentState> {
    void ActivateCurrentState() override;
    void DeactivateCurrentState() override { _tweenSequence.Kill(); }

    Tween _tweenSequence;
};

enum class TweenComponentEventType { TweenStart = 0, TweenComplete = 1 };

struct TweenComponentEvent final : BaseEvent<TweenComponentEventType, Ref<TweenComponent>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
