#pragma once

#include "platform/content/CallList.h"
#include "platform/input/Input.h"
#include "platform/ui/controls/Caret.h"
#include "platform/ui/controls/Control.h"

namespace Platform {

/// Text that the player types. It takes the keyboard when pressed, until Return, Escape or a press elsewhere.
///
/// Its label is anchored at the top left of a clipping parent, in which it is moved to keep the caret in view.
class InputField final : public Control {
public:
    static void Describe(Schema<InputField>& schema);

    const std::string& GetText() const { return _text; }

    /// Drops control characters and what is over the limit. Runs `onChanged` when that is a change.
    void SetText(const std::string& text);

    bool HasFocus() const { return _caret && _caret->Enabled(); }

    /// Takes the keyboard, with the whole text selected.
    void Focus();
    void Blur();

    CallListOf<std::string> onChanged;
    CallListOf<std::string> onSubmit;  // Return, in a field of one line

private:
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleFrame() override;
    void Pressed(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;

    void PressKey(Key key);
    void PressShortcut(Key key);
    void ReplaceSelection(std::string_view text);
    std::u32string Acceptable(std::string_view text, size_t alreadyUsed) const;
    void Change(std::string text, size_t caret);
    void Show();
    void KeepCaretInView();

    std::string _text;
    Ref<Text> _label;
    Ref<Text> _placeholder;  // shown while there is no text
    int _limit = 1000;       // characters
    bool _multiline = false;

    Ref<Caret> _caret;
    uint64_t _focusedInFrame = 0;
};

}  // namespace Platform
