#pragma once

#include "game/level/windows/Window.h"

namespace Platform {
class Button;
class InputField;
}  // namespace Platform

namespace Quorvel {

/// Asks a new player's name, and then the difficulty. At the very first start it asks nothing.
class NewPlayerWindow final : public Window {
public:
    static void Describe(Schema<NewPlayerWindow>& schema);

    void Show() override;
    void CreatePlayer(const std::string& playerName);

private:
    static constexpr const char* automaticName = "Player";

    void HandleStarted() override;

    void CreatePlayerFromInput();
    void OnInputChange() { UpdateButtons(); }
    void UpdateButtons();
    Routine DelayedShow();

    Ref<InputField> _inputField;
    Ref<Button> _cancelButton;
    Ref<Button> _okButton;
    Ref<Window> _difficultWIndow;
};

}  // namespace Quorvel
