/*
 * Opens and closes the map's buttons by what the profile says is complete. Being enabled leads
 * through Refresh, and an unlock event through OnUnlocked, to the same virtual OnLevelUnlock; the
 * event's content is not read, as both paths ask the profile again. LevelButton adds its stars and
 * tooltips on top of Evaluate.
 */
#include "game/meta/map/LevelCheck.h"

#include <fmt/format.h>

#include "engine/common/events/EventManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/tooltip/Tooltip.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {

REGISTER_CLASS(LevelCheck);
REGISTER_CLASS(LevelButton);

void LevelCheck::Describe(Schema<LevelCheck>& schema) {
    schema.Field("activeAfterLevel", &LevelCheck::_activeAfterLevel);
    schema.Field("hide", &LevelCheck::_hide);
    schema.Field("invert", &LevelCheck::_invert);
}

bool LevelCheck::IsActive() const {
    // There is no button until Refresh has run on an object that has one; until then the check
    // counts as closed.
    if (!_button) {
        Log::Error("Button is null");
        return false;
    }
    return _button->Interactable();
}

// The button is taken first, because SetInteractable passes over a null one and the result would
// be lost. The call is virtual, so a LevelButton brings its stars up to date here as well.
void LevelCheck::Refresh() {
    _button = Owner().Get<Button>();
    OnLevelUnlock(nullptr);
}

void LevelCheck::OnLevelUnlock(const LevelUnlockEvent*) {
    Evaluate();
}

void LevelCheck::HandleCreated() {
    QuorvelPlayerProfile::Initialize();
    Listen(this, &LevelCheck::OnUnlocked);
}

void LevelCheck::Evaluate() {
    bool interactable = QuorvelPlayerProfile::Active()->GetLevelResult(_activeAfterLevel).Complete();
    // The log gives the result before `_invert`: with `_invert` set, "False" here means that the
    // button opens.
    Log::Info("{} interactable for {}", interactable ? "True" : "False", Owner().Name());
    if (_invert) {
        interactable = !interactable;
    }
    SetInteractable(interactable);
    if (_hide) {
        Owner().SetActive(interactable);
    }
}

void LevelCheck::SetInteractable(bool interactable) {
    if (_button) {
        _button->SetInteractable(interactable);
    }
}

void LevelButton::Describe(Schema<LevelButton>& schema) {
    schema.Base<LevelCheck>();
    schema.Field("levelScene", &LevelButton::_levelScene).Required();
    schema.Field("stars0Sprite", &LevelButton::_stars0Sprite).Required();
    schema.Field("stars1Sprite", &LevelButton::_stars1Sprite).Required();
    schema.Field("stars2Sprite", &LevelButton::_stars2Sprite).Required();
    schema.Field("stars3Sprite", &LevelButton::_stars3Sprite).Required();
    schema.Field("bonusLevelNum", &LevelButton::_bonusLevelNum);
}

bool LevelButton::IsBonus() const {
    return LowerCase(LevelScene()).find("bonus") != std::string::npos;
}

void LevelButton::OnLevelUnlock(const LevelUnlockEvent*) {
    // A hidden button is read when it shows again.
    if (!IsActiveAndEnabled()) {
        return;
    }
    Evaluate();
    // A level that names itself as its condition would otherwise wait for its own completion and
    // never open.
    if (ActiveAfterLevel() == LevelScene()) {
        SetInteractable(true);
    }
    const LevelResult& result = QuorvelPlayerProfile::Active()->GetLevelResult(LevelScene());
    if (result.Complete()) {
        int stars = result.StarsCount();
        // Three stars are the most this button shows, so a higher count gets the same picture.
        // Before completion the picture is left as it is.
        Owner().Get<Picture>()->SetSprite(stars >= 3   ? _stars3Sprite
                                          : stars == 2 ? _stars2Sprite
                                          : stars == 1 ? _stars1Sprite
                                                       : _stars0Sprite);
    }
}

void LevelButton::HandlePointerEnter(const PointerEvent&) {
    Ref<Tooltip> tooltip = Tooltip::Instance();
    // A closed bonus level tells what blocks it: with `_bonusLevelNum` 2 the key is
    // "UI_bonus_level2_block". A closed ordinary level gets the same tooltip as an open one.
    if (IsBonus() && !IsActive()) {
        tooltip->Show(fmt::format("UI_bonus_level{}_block", _bonusLevelNum), Owner());
    } else {
        tooltip->Show(IsBonus() ? "bonus_level" : "Level", LevelScene(), Owner());
    }
}

void LevelButton::HandlePointerExit(const PointerEvent&) {
    Tooltip::Instance()->ForceHide();
}

}  // namespace Quorvel
