#pragma once

#include "game/Namespaces.h"
#include "platform/animation/Tween.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
class Button;
class InputField;
}  // namespace Platform

namespace Quorvel {

/// A modal window. One is current; it hides the one before, which comes back when it closes.
///
/// `window` is the object that is switched on and off. It may have a picture that dims the screen, and its first child
/// is what grows and shrinks. While it is current, Return presses the first of `enterButtons` that can be pressed, and
/// Escape the first of `escapeButtons`, or closes the window when it lists none. `focus` takes the keyboard whenever
/// the window shows.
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

    /// The window comes back from under the one that hid it: what it shows may have changed meanwhile.
    virtual void HandleUncovered() {}

    /// For a window that shows and hides itself without the stack: while it is on the screen, and no other window is,
    /// it is the current one, so that the keys are its own.
    void TakeKeys();
    void LeaveKeys();

    void HandleFrame() override;
    void HandleDestroyed() override { Reload(); }

private:
    Tween ScaleContent(float to);
    static void ShowNextFromStack();
    static void PressFirstUsable(const std::vector<Ref<Button>>& buttons);

    Ref<SceneObject> _window;
    Ref<InputField> _focus;
    std::vector<Ref<Button>> _enterButtons;
    std::vector<Ref<Button>> _escapeButtons;
    Tween _animation;
    bool _animationComplete = false;
};

}  // namespace Quorvel
