#include "engine/common/localization/LocalizationManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/map/MapFocus.h"
#include "game/meta/menus/DialogWindow.h"
#include "game/meta/quests/QuestTable.h"
#include "platform/content/Schema.h"
#include "platform/scene/World.h"
#include "platform/ui/layout/Box.h"

namespace Quorvel {

/// A tour in three steps that leads the player from the first quest's achievements to its building and its window,
/// once the quest has an achievement to show. "AchievementTutorial" in the profile counts the steps done.
class AchievementTutorial final : public Behaviour {
public:
    static void Describe(Schema<AchievementTutorial>& schema) {
        schema.Field("arrows", &AchievementTutorial::arrows);
        schema.Field("dialogWindow", &AchievementTutorial::dialogWindow).Required();
        schema.Field("firstQuest", &AchievementTutorial::firstQuest).Required();
        schema.Field("questButton", &AchievementTutorial::questButton).Required();
        schema.Field("targetForTutorialFocus", &AchievementTutorial::targetForTutorialFocus);
        schema.Operation("ClickOnTarget", &AchievementTutorial::ClickOnTarget);
        schema.Finish(&AchievementTutorial::CheckArrows);
    }

    void ClickOnTarget(int id) {
        if (id != step || !isEnable) {
            return;
        }
        arrows.at(step)->SetActive(false);
        dialogWindow->Close();
        ++step;
        profile->SavePersistentResourceCount(progressName, static_cast<float>(step));
        if (step == 2) {
            arrows.at(2)->SetActive(true);
            dialogWindow->Show(LocalizationManager::GetString("buildings_t3"));
            return;
        }
        // This visit's part of the tour is over: the map goes back to where the player's next level is.
        if (Ref<MapFocus> focus = World::Find<MapFocus>()) {
            focus->FocusOnSelected();
        }
    }

private:
    static constexpr const char* progressName = "AchievementTutorial";

    void CheckArrows(const Node& node) {
        if (arrows.size() != 3) {
            node.Fail("the tour has three steps: it needs three arrows");
        }
    }

    void HandleStarted() override { StartRoutine(Begin()); }

    Routine Begin() {
        // The buildings show their quests a frame after they start.
        co_await NextFrame();
        co_await NextFrame();
        QuorvelPlayerProfile::Initialize();
        profile = QuorvelPlayerProfile::Active();
        if (profile->GetPersistentResourceCount("tutorial") < 1) {
            SetEnabled(false);
            co_return;
        }
        isEnable = firstQuest->GetUnlockedAchievementsCount() > 0;
        step = static_cast<int>(profile->GetPersistentResourceCount(progressName));
        if (step == 1) {
            isEnable = questButton->ActiveSelf();
            if (isEnable) {
                Say(1, "buildings_t2");
            }
        } else if (step == 0 && isEnable) {
            Say(0, "buildings_t1");
        }
    }

    void Say(int arrow, std::string_view key) {
        arrows.at(arrow)->SetActive(true);
        dialogWindow->Show(LocalizationManager::GetString(key));
        Ref<MapFocus> focus = World::Find<MapFocus>();
        if (focus && targetForTutorialFocus) {
            focus->FocusOn(targetForTutorialFocus);
        }
    }

    std::vector<Ref<SceneObject>> arrows;
    Ref<DialogWindow> dialogWindow;
    Ref<QuestTable> firstQuest;
    Ref<SceneObject> questButton;
    Ref<Box> targetForTutorialFocus;
    int step = 0;
    Ref<QuorvelPlayerProfile> profile;
    bool isEnable = false;
};

REGISTER_CLASS(AchievementTutorial);

}  // namespace Quorvel
