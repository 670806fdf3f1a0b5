/*
 * Starts an authored motion when a component's state begins, and announces its start and its
 * completion. The state supplies a `ScriptableTween`, which builds the sequence for the component;
 * `MoveAndScaleTween` is the kind defined here. The component keeps the handle so that the
 * sequence can be killed when the state ends.
 */
#include "engine/game/components/display/TweenComponent.h"

#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

class TweenComponentTrigger final : public ComponentTrigger<TweenComponentEvent> {};

/// Moves the object by a distance, scales it, or both.
class MoveAndScaleTween final : public ScriptableTween {
public:
    static void Describe(Schema<MoveAndScaleTween>& schema) {
        schema.Field("by", &MoveAndScaleTween::_by);
        schema.Field("scale", &MoveAndScaleTween::_scale);
        schema.Field("seconds", &MoveAndScaleTween::_seconds);
        schema.Field("ease", &MoveAndScaleTween::_ease);
    }

    Tween GetTweenSequenceFor(TweenComponent& component) const override {
        SceneObject& object = component.Owner();
        Tween sequence = Tweens::Sequence(component);
        // The target is fixed when the sequence is built: from (1, 0, 0) with `by` (2, 0, 0) it is
        // (3, 0, 0), and building again from there gives (5, 0, 0).
        if (_by) {
            sequence.Join(Tweens::Move(object, object.Position() + *_by, _seconds).SetEase(_ease));
        }
        if (_scale) {
            sequence.Join(Tweens::Scale(object, Vec3(*_scale), _seconds).SetEase(_ease));
        }
        return sequence;
    }

private:
    std::optional<Vec3> _by;
    std::optional<float> _scale;
    float _seconds = 1;
    Ease _ease = Ease::OutQuad;
};

}  // namespace

REGISTER_CLASS(TweenComponent);
REGISTER_CLASS(TweenComponentTrigger);
REGISTER_CLASS(MoveAndScaleTween);

void TweenComponentState::Describe(Schema<TweenComponentState>& schema) {
    schema.Base<BaseComponentState>();
    // `ActivateCurrentState` uses the tween without a null test and relies on this.
    schema.Field("scriptableTween", &TweenComponentState::_scriptableTween).Required();
}

void TweenComponent::ActivateCurrentState() {
    _tweenSequence = CurrentState()->GetScriptableTween()->GetTweenSequenceFor(*this);
    // An empty handle sends neither event.
    if (_tweenSequence) {
        _tweenSequence.OnComplete(
            [self = Ref(this)] { Dispatch(TweenComponentEvent(TweenComponentEventType::TweenComplete, self)); });
        Dispatch(TweenComponentEvent(TweenComponentEventType::TweenStart, this));
    }
}

}  // namespace Vorlune::Game
