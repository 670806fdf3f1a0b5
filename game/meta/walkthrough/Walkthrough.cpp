/*
 * Runs the guide window: it decides which entry's toggle is on, then shows that entry's picture
 * and text. Both ways of opening set isShowedFromLevel first, because UpdateToggles and Close
 * depend on it, and update the toggles before drawing the selected entry. Pictures are read one by
 * one from creation on, so an entry can be shown before its picture is there and is drawn again
 * when it arrives.
 */
#include "game/meta/walkthrough/Walkthrough.h"

#include "engine/common/localization/LocalizationManager.h"
#include "engine/game/level/Level.h"
#include "game/level/QuorvelLevelConfig.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/level/timer/LevelTimer.h"
#include "game/meta/extras/UIExtensions.h"
#include "game/meta/walkthrough/WalkthroughLevel.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"

namespace Quorvel {
namespace {

// Two different config objects still match when they give the same description key, which is made
// from the bonus flag and the number.
bool IsSameLevel(const QuorvelLevelConfig& a, const QuorvelLevelConfig& b) {
    return &a == &b || WalkthroughLevel::DescriptionOf(a) == WalkthroughLevel::DescriptionOf(b);
}

// Does nothing when there is no level, so the window can also open outside of one.
void PauseLevel(bool paused) {
    if (Ref<Level> level = Level::Instance()) {
        level->SetPaused(paused);
    }
}

}  // namespace

REGISTER_CLASS(Walkthrough);

void Walkthrough::Describe(Schema<Walkthrough>& schema) {
    schema.Base<Window>();
    schema.Field("levelImage", &Walkthrough::_levelImage).Required();
    schema.Field("levelDescription", &Walkthrough::_levelDescription).Required();
    schema.Field("walkthroughLevels", &Walkthrough::_walkthroughLevels);
    schema.Field("scrollRect", &Walkthrough::_scrollRect).Required();
    schema.Operation("ShowFromLevel", &Walkthrough::ShowFromLevel);
    schema.Operation("ShowSelectedLevel", &Walkthrough::ShowSelectedLevel);
    schema.Operation("CloseInGame", &Walkthrough::CloseInGame);
}

void Walkthrough::HandleCreated() {
    StartRoutine(LoadSprites());
}

// Waits for each picture before starting the next. A failed read is logged and skipped, so the
// remaining entries still get theirs.
Routine Walkthrough::LoadSprites() {
    for (const Ref<WalkthroughLevel>& entry : _walkthroughLevels) {
        std::shared_ptr<AsyncOperation> reading = entry->GetSpriteAsync();
        co_await reading->Done();
        if (reading->Failed()) {
            Log::Error("{}", reading->Error());
            continue;
        }
        // The picture has to be taken before the redraw, since ShowSelectedLevel gets it through
        // GetSprite.
        entry->TakeSprite();
        if (entry->GetToggle()->IsOn()) {
            ShowSelectedLevel();
        }
    }
}

void Walkthrough::Show() {
    isShowedFromLevel = false;
    Window::Show();
    UpdateToggles(nullptr);
    ShowSelectedLevel();
    PauseLevel(true);
}

void Walkthrough::ShowFromLevel() {
    isShowedFromLevel = true;
    Window::Show();
    UpdateToggles(QuorvelLevelConfig::Current());
    ShowSelectedLevel();
    if (Ref<LevelTimer> timer = LevelTimer::Instance()) {
        timer->Mute();
    }
    PauseLevel(true);
    // Started last, as UpdateToggles sets the target to scroll to.
    StartRoutine(ScrollToTarget());
}

Routine Walkthrough::ScrollToTarget() {
    co_await NextFrame();
    co_await NextFrame();
    if (_target) {
        UIExtensions::ScrollToCeneter(*_scrollRect, *_target);
    }
}

// The candidate is the last open entry that matches. Without a config each open entry matches, so
// it is the last open one in the list; with a config it is the entry of that level. When nothing
// matches, the toggles are all left off.
void Walkthrough::UpdateToggles(Ref<QuorvelLevelConfig> levelConfig) {
    Ref<WalkthroughLevel> candidate;
    for (const Ref<WalkthroughLevel>& entry : _walkthroughLevels) {
        const bool open = entry->IsOpen();
        entry->GetToggle()->SetInteractable(open);
        if (open && (!levelConfig || IsSameLevel(*levelConfig, *entry->LevelConfig()))) {
            candidate = entry;
        }
    }
    // Switched off before one is switched on, because ShowSelectedLevel stops at the first toggle
    // that is on.
    for (const Ref<WalkthroughLevel>& entry : _walkthroughLevels) {
        entry->GetToggle()->SetIsOn(false);
    }
    if (!candidate) {
        return;
    }
    if (isShowedFromLevel) {
        candidate->GetToggle()->SetIsOn(true);
        _target = &Box::Of(candidate->Owner());
        return;
    }
    // A remembered entry that the list no longer has, or that is closed again, gives way to the last open one.
    const int remembered = ResourceMarket::GetPersistentResource(RememberedKey);
    Ref<WalkthroughLevel> shown = candidate;
    // The range is checked before the list is indexed. With entries 0 to 4 of 10 open, a
    // remembered 2 is shown again, while 7, which is closed, or 12, which is outside the list,
    // leaves entry 4.
    if (remembered >= 0 && remembered < static_cast<int>(_walkthroughLevels.size()) &&
        _walkthroughLevels[static_cast<size_t>(remembered)]->IsOpen()) {
        shown = _walkthroughLevels[static_cast<size_t>(remembered)];
    }
    shown->GetToggle()->SetIsOn(true);
}

// Clears the picture and the text first, so nothing of the former entry remains when no toggle is
// on. The picture stays transparent until the entry has a sprite.
void Walkthrough::ShowSelectedLevel() {
    _levelImage->SetSprite(nullptr);
    _levelImage->SetColor(Color().WithAlpha(0));
    _levelDescription->SetText("");
    for (size_t index = 0; index < _walkthroughLevels.size(); ++index) {
        const Ref<WalkthroughLevel>& entry = _walkthroughLevels[index];
        if (entry->GetToggle()->IsOn()) {
            if (Ref<Sprite> sprite = entry->GetSprite()) {
                _levelImage->SetSprite(sprite);
                _levelImage->SetColor(Color());
            }
            // A backslash followed by an n in the localized text becomes a real line break.
            _levelDescription->SetText(ReplaceAll(LocalizationManager::GetString(entry->Description()), "\\n", "\n"));
            selectedLevel = static_cast<int>(index);
            return;
        }
    }
}

void Walkthrough::Close() {
    // Only a choice made in the menus is remembered: opening from a level shows that level without choosing it.
    if (!isShowedFromLevel) {
        ResourceMarket::SavePersistentResource(RememberedKey, selectedLevel);
    }
    Window::Close();
}

// Undoes the muting and the pause of ShowFromLevel before closing.
void Walkthrough::CloseInGame() {
    if (Ref<LevelTimer> timer = LevelTimer::Instance()) {
        timer->UnMute();
    }
    PauseLevel(false);
    Close();
}

}  // namespace Quorvel
