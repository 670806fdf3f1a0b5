#pragma once

#include <string>

#include "engine/common/scenes/SceneField.h"
#include "game/meta/map/LevelUnlockEvent.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Button;
class Sprite;
}  // namespace Platform

namespace Quorvel {

/// A button on the map that opens once a named level is complete.
class LevelCheck : public Behaviour {
public:
    static void Describe(Schema<LevelCheck>& schema);

    /// Whether the button can be pressed.
    bool IsActive() const;
    bool Active() const { return IsActive(); }
    const std::string& ActiveAfterLevel() const { return _activeAfterLevel; }
    Ref<Platform::Button> GetButton() const { return _button; }

    /// Takes the button on its object and reads the profile again.
    void Refresh();

    /// Without an event when the button is enabled.
    virtual void OnLevelUnlock(const LevelUnlockEvent* event);

protected:
    void HandleCreated() override;
    void HandleEnabled() override { Refresh(); }

    /// The level of `ActiveAfterLevel` is complete, turned over by `_invert`.
    void Evaluate();
    void SetInteractable(bool interactable);

private:
    void OnUnlocked(const LevelUnlockEvent& event) { OnLevelUnlock(&event); }

    std::string _activeAfterLevel;
    bool _hide = false;    // shown only while it can be pressed
    bool _invert = false;  // can be pressed while the level is not complete
    Ref<Platform::Button> _button;
};

/// A level's button on the map: it opens after the level before, and shows the stars that the player has won.
class LevelButton final : public LevelCheck {
public:
    static void Describe(Schema<LevelButton>& schema);

    const std::string& LevelScene() const { return _levelScene; }

    /// Any scene whose name has "bonus" in it.
    bool IsBonus() const;

    void OnLevelUnlock(const LevelUnlockEvent* event) override;

private:
    void HandlePointerEnter(const PointerEvent&) override;
    void HandlePointerExit(const PointerEvent&) override;

    SceneField _levelScene;
    Ref<Platform::Sprite> _stars0Sprite;
    Ref<Platform::Sprite> _stars1Sprite;
    Ref<Platform::Sprite> _stars2Sprite;
    Ref<Platform::Sprite> _stars3Sprite;
    int _bonusLevelNum = 0;  // names the text of its locked tooltip
};

}  // namespace Quorvel
