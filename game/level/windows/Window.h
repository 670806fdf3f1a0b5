#pragma once

#include "game/Namespaces.h"
#include "platform/animation/Tween.h"
#include "platform/scene/SceneObject.h"

namespace Quorvel {

/// A modal window. One is current; it hides the one before, which comes back when it closes.
///
/// `window` is the object that is switched on and off. It may have a picture that dims the screen, and its first child
/// is what grows and shrinks.
class Window : public Behaviour {
public:
    static void Describe(Schema<Window>& schema);

    static Ref<Window> CurrentWindow();

    /// Forgets the current window and those it hid.
    static void Reload();

    virtual void Show();
    virtual void Close() { AnimatedHide(true); }

    /// These leave the current window as it is, unless `nextFromStack`.
    virtual void AnimatedShow();
    void FakeAnimatedShow();
    void AnimatedHide(bool nextFromStack);

    bool AnimationComplete() const { return _animationComplete; }

protected:
    SceneObject& Root() const { return *_window; }

    void HandleDestroyed() override { Reload(); }

private:
    Tween ScaleContent(float to);
    static void ShowNextFromStack();

    Ref<SceneObject> _window;
    Tween _animation;
    bool _animationComplete = false;
};

}  // namespace Quorvel
