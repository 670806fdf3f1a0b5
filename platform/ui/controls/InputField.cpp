/*
 * Edits a line or block of text with the keyboard, the pointer and the clipboard. A press or Focus
 * makes this the focused field and enables a caret on the label's object; HandleFrame then feeds
 * the frame's keystrokes to it until something blurs it. Typing, deleting and pasting meet in
 * ReplaceSelection, which filters the input and hands the result to Change, where the caret, the
 * stored text, the label and the listeners are updated in that order. Text is stored as UTF-8, but
 * places and the limit count decoded characters, so the methods decode before they index.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/PointerEvent.h"
#include "platform/text/Utf8.h"

namespace Platform {
namespace {

// Shared by all fields, so that Focus can blur the previous holder before it takes over.
ClassWide<Ref<InputField>> focused;

bool IsShiftHeld() {
    return Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift);
}

/// Control with Alt is how some keyboards type accented letters.
bool IsShortcutHeld() {
    return (Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl)) && !Input::IsHeld(Key::RightAlt);
}

}  // namespace

REGISTER_CLASS(InputField);

void InputField::Describe(Schema<InputField>& schema) {
    schema.Base<Control>();
    schema.Field("text", &InputField::_text);
    schema.Field("label", &InputField::_label).Required();
    schema.Field("placeholder", &InputField::_placeholder);
    schema.Field("limit", &InputField::_limit);
    schema.Field("multiline", &InputField::_multiline);
    schema.Field("onChanged", &InputField::onChanged);
    schema.Field("onSubmit", &InputField::onSubmit);
    schema.Operation("Focus", &InputField::Focus);
}

void InputField::SetText(const std::string& text) {
    // The whole text is replaced, so none of the limit is used up yet. The caret goes to the end,
    // counted in characters and not in bytes.
    const std::u32string accepted = Acceptable(text, 0);
    Change(EncodeUtf8(accepted), accepted.size());
}

void InputField::Focus() {
    if (!IsUsable()) {
        return;
    }
    if (*focused) {
        (*focused)->Blur();
    }
    *focused = this;
    // Remembered so that the press that gave the focus does not take it away again in HandleFrame.
    _focusedInFrame = Time::FrameCount();
    // Created at the first focus, then kept and switched on and off.
    _caret = _caret ? _caret : _label->Owner().Add<Caret>();
    _caret->SetEnabled(true);
    // The first move drops the anchor at the start, and the second extends from there, which
    // selects everything.
    _caret->MoveTo(0);
    _caret->MoveTo(DecodeUtf8(_text).size(), true);
    Screen::Get().SetTextInput(true);
}

void InputField::Blur() {
    // A field that is not the holder must leave text input on, since another field may be using
    // it.
    if (*focused == this) {
        *focused = nullptr;
        Screen::Get().SetTextInput(false);
    }
    if (_caret) {
        // HasFocus reads this flag, so disabling the caret is what ends the focus.
        _caret->SetEnabled(false);
    }
}

void InputField::HandleEnabled() {
    Control::HandleEnabled();
    _label->SetPlain(true);
    _label->SetWrap(_multiline);
    Show();
}

void InputField::HandleDisabled() {
    Control::HandleDisabled();
    Blur();
}

void InputField::HandleFrame() {
    if (!HasFocus()) {
        return;
    }
    // A press on the field itself leaves it focused in either order: if Pressed came first, the
    // frame numbers match, and if it comes later, it focuses again.
    if (!IsUsable() || (Input::WasPressed(PointerButton::Left) && _focusedInFrame != Time::FrameCount())) {
        Blur();
    }
    for (const Input::Keystroke& stroke : Input::Keystrokes()) {
        // Checked before each stroke, because Return, Escape or a listener may have blurred the
        // field. The strokes left over are then dropped.
        if (!HasFocus()) {
            return;
        }
        // A stroke without a key carries typed text.
        if (stroke.key == Key::None) {
            ReplaceSelection(stroke.text);
        } else if (IsShortcutHeld()) {
            PressShortcut(stroke.key);
        } else {
            PressKey(stroke.key);
        }
    }
    if (HasFocus()) {
        // Once a frame is enough, after the strokes have settled where the caret is.
        KeepCaretInView();
    }
}

void InputField::Pressed(const PointerEvent& event) {
    // Focus selects the whole text, and the move after it reduces that to the pressed place.
    // Control calls this only while the field is usable, so Focus does not return early and the
    // caret exists.
    Focus();
    _caret->MoveTo(_caret->PlaceNearest(_label->GetBox().FromScreen(event.position)));
}

void InputField::HandleDrag(const PointerEvent& event) {
    if (HasFocus()) {
        // Keeps the anchor that the press set, so the selection stretches from there to the
        // pointer.
        _caret->MoveTo(_caret->PlaceNearest(_label->GetBox().FromScreen(event.position)), true);
    }
}

void InputField::PressKey(Key key) {
    Caret& caret = *_caret;
    const size_t length = DecodeUtf8(_text).size();
    // Subtracts 1, or 0 at the start, where an unsigned place would otherwise wrap around.
    const size_t before = caret.Place() - (caret.Place() > 0);
    const size_t after = std::min(caret.Place() + 1, length);
    const bool selected = caret.SelectionStart() != caret.SelectionEnd();
    const bool shift = IsShiftHeld();
    const Vec2 line(0, caret.Bar().Size().y);
    switch (key) {
        // Without shift, an arrow first collapses a selection to its edge on that side instead of
        // stepping by a character.
        case Key::Left: return caret.MoveTo(selected && !shift ? caret.SelectionStart() : before, shift);
        case Key::Right: return caret.MoveTo(selected && !shift ? caret.SelectionEnd() : after, shift);
        // Aims one bar height above the bar's centre and takes the nearest place. On the top line
        // that is a place on the same line.
        case Key::Up: return caret.MoveTo(caret.PlaceNearest(caret.Bar().Center() + line), shift);
        case Key::Down: return caret.MoveTo(caret.PlaceNearest(caret.Bar().Center() - line), shift);
        case Key::Home: return caret.MoveTo(0, shift);
        case Key::End: return caret.MoveTo(length, shift);
        case Key::Escape: return Blur();
        case Key::Backspace:
        case Key::Delete:
            if (!selected) {
                // With nothing selected, selects the neighbouring character for ReplaceSelection
                // to remove. Backspace at the start selects nothing, so the text stays as it is.
                caret.MoveTo(key == Key::Backspace ? before : after, true);
            }
            return ReplaceSelection("");
        case Key::Return:
        case Key::KeypadEnter:
            if (_multiline) {
                return ReplaceSelection("\n");
            }
            // Blurs before the calls run, so that a listener can focus this or another field and
            // have that last.
            Blur();
            return onSubmit.Invoke(_text);
        default: return;
    }
}

void InputField::PressShortcut(Key key) {
    const size_t start = _caret->SelectionStart();
    // Places count characters, so the cut is made in decoded text. An "é" stored in two bytes is
    // still one place.
    const std::string selection = EncodeUtf8(DecodeUtf8(_text).substr(start, _caret->SelectionEnd() - start));
    if (key == Key::A) {
        // Focusing again selects the whole text.
        Focus();
    } else if (key == Key::V) {
        ReplaceSelection(Screen::Get().Clipboard());
    } else if ((key == Key::C || key == Key::X) && !selection.empty()) {
        Screen::Get().SetClipboard(selection);
        if (key == Key::X) {
            ReplaceSelection("");
        }
    }
}

void InputField::ReplaceSelection(std::string_view text) {
    const size_t start = _caret->SelectionStart();
    std::u32string characters = DecodeUtf8(_text);
    // Erased before the limit is applied, so the replaced characters free their room. With a limit
    // of 10 and 3 of 10 characters selected, 7 remain and 3 new ones fit.
    characters.erase(start, _caret->SelectionEnd() - start);
    const std::u32string inserted = Acceptable(text, characters.size());
    Change(EncodeUtf8(characters.insert(start, inserted)), start + inserted.size());
}

std::u32string InputField::Acceptable(std::string_view text, size_t alreadyUsed) const {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [this](char32_t code) {
        // Drops control codes, tabs among them, but keeps line breaks in a multiline field.
        return (code < ' ' && !(code == '\n' && _multiline)) || (code >= 0x7F && code < 0xA0);
    });
    // Computed as signed numbers, so a text already over the limit leaves room for 0 characters
    // and not for a huge count. What does not fit is cut from the end.
    return characters.substr(0, std::max(0, _limit - static_cast<int>(alreadyUsed)));
}

void InputField::Change(std::string text, size_t caret) {
    // Moves even if the text stays the same, as when a selection is replaced by equal text. It
    // comes before the listeners, so that a SetText from one of them has the last word on the
    // caret.
    if (_caret) {
        _caret->MoveTo(caret);
    }
    if (text != _text) {
        _text = std::move(text);
        Show();
        onChanged.Invoke(_text);
    }
}

void InputField::Show() {
    _label->SetText(_text);
    // A focused field keeps its scrolled position, and an unfocused one returns to its start.
    _label->GetBox().SetAnchoredPosition(HasFocus() ? _label->GetBox().AnchoredPosition() : Vec2());
    if (_placeholder) {
        _placeholder->SetEnabled(_text.empty());
    }
}

void InputField::KeepCaretInView() {
    Box& label = _label->GetBox();
    const Rect window = label.ParentBox()->LocalRect();
    const Rect bar = _caret->Bar();
    const Vec2 origin = label.Owner().LocalPosition();
    // For each axis, the first term is positive when the bar sticks out left or below, the second
    // negative when it sticks out right or above. In a window from 0 to 200, a bar ending at 230
    // gives a shift of -30.
    const Vec2 shift =
        glm::max(window.min - origin - bar.min, Vec2(0)) + glm::min(window.max - origin - bar.max, Vec2(0));
    Vec2 position = label.AnchoredPosition() + shift;
    if (!_multiline) {
        // Deleting at the end brings the start back into view.
        const float overhang = std::max(_label->NaturalWidth(), bar.max.x - label.LocalRect().min.x) - window.Size().x;
        position = {std::max(position.x, std::min(-overhang, 0.0f)), 0};
    }
    label.SetAnchoredPosition(position);
}

}  // namespace Platform
