#pragma once

#include <vector>

#include "game/meta/quests/QuestTable.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Animator;
class Picture;
class Text;
}  // namespace Platform

namespace Quorvel {

class AchievementView;
class QuestWindow;

/// A quest's building on the map: a ruin until the quest opens, then mended, with the quest's progress beside it.
class QuestView final : public Behaviour {
public:
    static void Describe(Schema<QuestView>& schema);

    void ShowWindow();

private:
    void HandleStarted() override { StartRoutine(ShowProgress()); }
    Routine ShowProgress();

    Ref<QuestTable> quest;
    Ref<Platform::Text> text;
    Ref<SceneObject> button;
    Ref<Platform::Picture> progressbar;
    Ref<QuestWindow> questWindow;
    Ref<Platform::Animator> buildingAnimator;
    std::vector<Ref<AchievementView>> achievements;
};

}  // namespace Quorvel
