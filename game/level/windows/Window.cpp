#include "game/level/windows/Window.h"

#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/input/Input.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

constexpr float animationSeconds = 0.1f;

ClassWide<Ref<Window>> currentWindow;
ClassWide<std::vector<Ref<Window>>> windowsStack;

}  // namespace

REGISTER_CLASS(Window);

void Window::Describe(Schema<Window>& schema) {
    schema.Field("window", &Window::_window).Required();
    schema.Field("focus", &Window::_focus);
    schema.Field("enterButtons", &Window::_enterButtons);
    schema.Field("escapeButtons", &Window::_escapeButtons);
    schema.Operation("Show", &Window::Show);
    schema.Operation("Close", &Window::Close);
}

Ref<Window> Window::CurrentWindow() {
    return *currentWindow;
}

void Window::Reload() {
    *currentWindow = nullptr;
    windowsStack->clear();
}

void Window::Show() {
    // One that is closing must be gone first, or it would wait on the stack and come back.
    if (Ref<Window> current = CurrentWindow()) {
        current->_animation.Complete();
    }
    if (Ref<Window> current = CurrentWindow(); current && current != this) {
        windowsStack->push_back(current);
        current->AnimatedHide(false);
    }
    *currentWindow = this;
    AnimatedShow();
}

void Window::AnimatedShow() {
    _animation.Complete();
    _animationComplete = false;
    _window->SetActive(true);
    _window->Child(0).SetLocalScale(Vec3(0));
    ScaleContent(1).OnComplete([this] { _animationComplete = true; });
    if (_focus) {
        _focus->Focus();
    }
}

void Window::FakeAnimatedShow() {
    _animation.Complete();
    _window->SetActive(true);
    _window->Child(0).SetLocalScale(Vec3(1));
    _animationComplete = true;
    if (_focus) {
        _focus->Focus();
    }
}

void Window::TakeKeys() {
    if (!CurrentWindow()) {
        *currentWindow = this;
        _animationComplete = true;
    }
}

void Window::LeaveKeys() {
    if (CurrentWindow() == this) {
        *currentWindow = nullptr;
    }
}

void Window::HandleFrame() {
    // Keys count on their release, as the menus' Escape does, and only once the window has grown: the press that
    // opened it, or closed the one before, is not taken for an answer to it.
    if (CurrentWindow() != this || !_animationComplete || !_window->ActiveSelf()) {
        return;
    }
    if (Input::WasReleased(Key::Return) || Input::WasReleased(Key::KeypadEnter)) {
        PressFirstUsable(_enterButtons);
    } else if (Input::WasReleased(Key::Escape)) {
        // A window that names its ways out takes one of them, or none while all are shut (a cancel that is greyed).
        if (_escapeButtons.empty()) {
            Close();
        } else {
            PressFirstUsable(_escapeButtons);
        }
    }
}

void Window::PressFirstUsable(const std::vector<Ref<Button>>& buttons) {
    for (const Ref<Button>& button : buttons) {
        if (button && button->IsUsable()) {
            button->onClick.Invoke();
            return;
        }
    }
}

void Window::AnimatedHide(bool nextFromStack) {
    _animation.Complete();
    _animationComplete = false;  // a key pressed while it shrinks is not for it
    // A window that closes while another hides it must not come back when that one closes.
    if (nextFromStack) {
        std::erase(*windowsStack, Ref<Window>(this));
    }
    Ref<Picture> shade = _window->Get<Picture>();
    Color color = shade ? shade->GetColor() : Color();
    if (shade) {
        shade->SetColor(color.WithAlpha(0));
    }
    ScaleContent(0).OnComplete([this, shade, color, nextFromStack] {
        if (shade) {
            shade->SetColor(color);
        }
        _window->SetActive(false);
        if (nextFromStack && CurrentWindow() == this) {
            ShowNextFromStack();
        }
    });
}

Tween Window::ScaleContent(float to) {
    Tween scaling = Tweens::Scale(_window->Child(0), Vec3(to), animationSeconds);
    return _animation = Tweens::Sequence(*this).SetClock(Clock::Real).Append(scaling);
}

void Window::ShowNextFromStack() {
    *currentWindow = nullptr;
    if (!windowsStack->empty()) {
        *currentWindow = windowsStack->back();
        windowsStack->pop_back();
        CurrentWindow()->HandleUncovered();
        CurrentWindow()->AnimatedShow();
    }
}

}  // namespace Quorvel
