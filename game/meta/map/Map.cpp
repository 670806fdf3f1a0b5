/*
 * Decides which level the map offers to play and which of its two parts shows. HandleCreated
 * gathers and refreshes the level buttons; HandleStarted then goes by "Level 40", and SetLastLevel
 * hooks up the clicks and finds the furthest open level. That choice and a click both end in
 * OnLevelSelected, which moves the selector and stores `button` and `_selectedLevel`. PlayLevel
 * asks the first whether it is open and loads the second.
 */
#include "game/meta/map/Map.h"

#include "engine/common/Cheats.h"
#include "engine/common/events/EventManager.h"
#include "engine/common/scenes/SceneSwitcher.h"
#include "game/editions/AnalyticsManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/DebugInterface.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

constexpr std::string_view lastBaseLevel = "Level 40";

bool IsComplete(std::string_view level) {
    return QuorvelPlayerProfile::Active()->GetLevelResult(level).Complete();
}

// Walks up the parents until there is none; an object counts as within itself.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

REGISTER_CLASS(Map);

void Map::MapGroup::Describe(Schema<MapGroup>& schema) {
    schema.Field("MapBtn", &MapGroup::MapBtn);
    schema.Field("MapObj", &MapGroup::MapObj);
}

void Map::MapGroup::SetActive(bool active) const {
    // Either half of a group may be left unset, and is then passed over.
    for (const Ref<SceneObject>& object : {MapBtn, MapObj}) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void Map::Describe(Schema<Map>& schema) {
    schema.Field("levelButtons", &Map::_levelButtons);
    schema.Field("selectedLevelImage", &Map::_selectedLevelImage).Required();
    schema.Field("selectorBase", &Map::_selectorBase);
    schema.Field("selectorCollector", &Map::_selectorCollector);
    schema.Field("selectorTrailPS", &Map::_selectorTrailPS);
    schema.Field("baseMap", &Map::_baseMap);
    schema.Field("collectorMap", &Map::_collectorMap);
    schema.Operation("PlayLevel", &Map::PlayLevel);
    schema.Operation("OpenBaseMap", &Map::OpenBaseMap);
    schema.Operation("OpenCollectorsMap", &Map::OpenCollectorsMap);
    schema.Operation("UnlockLevel", &Map::UnlockLevel);
}

void Map::HandleCreated() {
    QuorvelPlayerProfile::Initialize();
    if (Ref<AnalyticsManager> analytics = AnalyticsManager::I()) {
        analytics->MapOpened();
    }
    if (_levelButtons.empty()) {
        // Unlisted, they are taken as they stand on the route, so that a new level needs only its button.
        for (const MapGroup* group : {&_baseMap, &_collectorMap}) {
            if (group->MapObj) {
                // The base map's buttons go in before the collector's, and hidden ones are
                // included. SetLastLevel keeps the last open button it meets, so this order makes
                // an open collector's level win over those of the base map.
                std::ranges::copy(group->MapObj->GetAllInChildren<LevelButton>(Include::Inactive),
                                  std::back_inserter(_levelButtons));
            }
        }
    }
    for (const Ref<LevelButton>& levelButton : _levelButtons) {
        // A button on a hidden part may not have been enabled yet. Refresh gives it its Button all
        // the same, which IsActive and SetLastLevel need; its state and stars wait until it is
        // active.
        levelButton->Refresh();
    }
}

void Map::HandleStarted() {
    QuorvelPlayerProfile::Save();
    if (!IsComplete(lastBaseLevel)) {
        SetLastLevel(false);
    } else {
        OpenCollectorsMap();
        _baseMap.SetActive(false);
    }
}

void Map::PlayLevel() {
    if (button && button->IsActive()) {
        Log::Info("PLAY {}", _selectedLevel);
        SceneSwitcher::Instance()->SwitchScene(_selectedLevel);
    }
}

void Map::OpenBaseMap() {
    _collectorMap.SetActive(false);
    // The part is shown before SetLastLevel chooses from it, since a LevelButton evaluates itself
    // only while it is active and enabled.
    _baseMap.SetActive(true);
    if (_selectorBase) {
        // Swapped before SetLastLevel, because OnLevelSelected moves the parent of whichever image
        // is set here. Without a selector for this part the former one stays in use.
        _selectedLevelImage = _selectorBase;
    }
    SetLastLevel(true);
}

void Map::OpenCollectorsMap() {
    _collectorMap.SetActive(true);
    _baseMap.SetActive(false);
    if (_selectorCollector) {
        _selectedLevelImage = _selectorCollector;
    }
    SetLastLevel(false);
}

void Map::UnlockLevel(Ref<LevelButton> levelButton) {
    _selectedLevel = levelButton->LevelScene();
    Log::Info("UNLOCK");
}

// Falls back to the collector's landscape when the base one is unset or inactive, so the result is
// null if that is unset too.
Ref<SceneObject> Map::GetMapObject() const {
    return _baseMap.MapObj && _baseMap.MapObj->ActiveSelf() ? _baseMap.MapObj : _collectorMap.MapObj;
}

void Map::SetLastLevel(bool isBaseMap) {
    if (_levelButtons.empty()) {
        return;
    }
    // The first button stands in when no ordinary level is open.
    Ref<LevelButton> last = _levelButtons.front();
    for (const Ref<LevelButton>& levelButton : _levelButtons) {
        // On the base map the collector's buttons are left out of both the clicks and the choice.
        // With `isBaseMap` false, buttons of both parts take part.
        if (isBaseMap && _baseMap.MapObj && !IsWithin(levelButton->Owner(), *_baseMap.MapObj)) {
            continue;
        }
        if (Ref<Button> control = levelButton->GetButton()) {
            control->onClick.Add(this, [this, levelButton] { OnLevelSelected(levelButton); });
        }
        // Later buttons overwrite earlier ones: if the buttons of levels 1 to 4 are open and the
        // fifth is closed, the fourth is chosen. Bonus levels can be clicked but are not chosen
        // here.
        if (levelButton->IsActive() && !levelButton->IsBonus()) {
            last = levelButton;
        }
    }
    OnLevelSelected(last);
    // OnLevelSelected turns a closed button down without storing it. It is stored here even so,
    // and PlayLevel then does nothing while it stays closed.
    button = last;
}

void Map::OnLevelSelected(Ref<LevelButton> selected) {
    if (!selected || !selected->IsActive()) {
        return;
    }
    // A selector stays on its own part of the map: the collector's, with none of its levels open yet, would otherwise
    // take the valley's last level's place on its own road, and open scrolled to that far end.
    Ref<SceneObject> selector = _selectedLevelImage->Owner().Parent();
    // The part that holds the selector decides, and a selector on neither part may go anywhere. If
    // "Level 40" is the furthest open level when the collector's map opens, the collector's
    // selector stays where it is, yet "Level 40" is still the level that PlayLevel loads.
    const bool ownPart = [&] {
        for (const MapGroup* group : {&_baseMap, &_collectorMap}) {
            if (group->MapObj && IsWithin(_selectedLevelImage->Owner(), *group->MapObj)) {
                return IsWithin(selected->Owner(), *group->MapObj);
            }
        }
        return true;
    }();
    if (selector && ownPart) {
        selector->SetPosition(selected->Owner().Position());
    }
    StartRoutine(EnableInNextFrame());
    button = selected;
    _selectedLevel = selected->LevelScene();
}

Routine Map::EnableInNextFrame() {
    // The selector jumps: a trail would draw a streak across the map.
    if (!_selectorTrailPS) {
        co_return;
    }
    _selectorTrailPS->SetTrails(false);
    co_await EndOfFrame();
    _selectorTrailPS->SetTrails(true);
}

void Map::HandleDebugInterface() {
    if (!Cheats::Enabled() || !DebugInterface::Button({{200, 0}, {500, 30}}, "Unlock next level")) {
        return;
    }
    Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
    // Each press completes one level, the first in the list that is not complete, bonus levels
    // included. The event then makes the buttons read the profile again, so that the next one can
    // open.
    for (const Ref<LevelButton>& levelButton : _levelButtons) {
        if (LevelResult& result = profile->GetLevelResult(levelButton->LevelScene()); !result.Complete()) {
            result.SetComplete(true);
            result.SetStarsCount(3);
            break;
        }
    }
    Dispatch(LevelUnlockEvent(LevelUnlockEventType::Unlocked));
}

}  // namespace Quorvel
