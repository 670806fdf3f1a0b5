/*
 * Builds the goal board: enabling the container makes a line for each goal in the level's
 * configuration, and disabling it destroys them. Each line then keeps itself up to date from
 * condition events and changes of language. The goal holds the state, and a line reads it afresh
 * for its text and its animator flag.
 */
#include <fmt/core.h>

#include "engine/common/localization/LocalizationManager.h"
#include "engine/game/resources/ResourceValueTrigger.h"
#include "game/level/QuorvelLevel.h"
#include "game/level/Sounds.h"
#include "platform/animation/Animator.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

/// One line of the goal list, which follows its goal.
class LevelGoalUI final : public Behaviour {
public:
    static void Describe(Schema<LevelGoalUI>& schema) {
        schema.Field("completeSound", &LevelGoalUI::_completeSound);
        schema.Field("icon", &LevelGoalUI::_icon);
        schema.Field("words", &LevelGoalUI::_description).Required();
        schema.Field("count", &LevelGoalUI::_count);
    }

    // Binds the line to its goal and must come before any update, since the other methods read
    // _levelCondition unchecked. A goal that is already complete is shown so at once, without the
    // sound, which belongs to the event handler.
    void SetLevelCondition(LevelGoal& goal) {
        _levelCondition = &goal;
        if (_icon && goal.GetSprite()) {
            _icon->SetSprite(goal.GetSprite());
        }
        UpdateGoal();
        UpdateText();
        Listen(this, &LevelGoalUI::OnLevelConditionEvent);
        LocalizationManager::OnUpdateLocale().Add(this, &LevelGoalUI::UpdateText);
    }

private:
    void UpdateText() {
        const LevelGoal& goal = *_levelCondition;
        std::string text = LocalizationManager::GetString(goal.GoalDescription());
        std::string count;
        // A counted goal shows its own progress, such as 2/5. One that waits for a stock shows the
        // level's present amount against the amount needed, and any other goal has no count.
        if (goal.IsCounted()) {
            count = fmt::format("{}/{}", goal.CurrentCount(), goal.NeededCount());
        } else if (Ref<ResourceValueTrigger> stock = goal.StockTrigger()) {
            count =
                fmt::format("{}/{}", Level::Instance()->GetResourceCount(stock->GetResource()), stock->ResourceCount());
        }
        const std::string whole = count.empty() ? text : fmt::format("{} ({})", text, count);
        // Set even when the count is empty, which clears whatever the column held.
        if (_count) {
            _count->SetText(count);
        }
        // With a count of 2/5 and no column, the line reads as the words followed by (2/5); with a
        // column, the words stand alone.
        _description->SetText(_count ? text : whole);
        Log::Info("{} called set text: {} result", Owner().Name(), whole);
    }

    void UpdateGoal() { Owner().Get<Animator>()->SetBool("GoalComplete", _levelCondition->IsComplete()); }

    void OnLevelConditionEvent(const LevelConditionEvent& event) {
        // Events of other goals arrive here too. An inactive line skips its own, but the container
        // makes new lines when it is enabled again, and those read the current state.
        if (event.Target() != _levelCondition || !IsActiveAndEnabled()) {
            return;
        }
        UpdateText();
        if (_levelCondition->IsComplete()) {
            PlaySoundOf(*this, _completeSound);
        }
        UpdateGoal();
    }

    Ref<AudioData> _completeSound;
    Ref<Picture> _icon;
    Ref<Text> _description;
    Ref<Text> _count;  // a column of its own at the end of the line; without it, the count follows the words
    Ref<LevelGoal> _levelCondition;
};

/// Makes a line for each of the level's goals.
class LevelGoalsContainer final : public Behaviour {
public:
    static void Describe(Schema<LevelGoalsContainer>& schema) {
        schema.Field("container", &LevelGoalsContainer::_container).Required();
        schema.Field("oneGoalsImage", &LevelGoalsContainer::_oneGoalsImage);
        schema.Field("twoGoalsImage", &LevelGoalsContainer::_twoGoalsImage);
        schema.Field("levelGoalUI", &LevelGoalsContainer::_levelGoalUI).Required();
    }

private:
    void HandleEnabled() override {
        for (LevelGoal& goal : QuorvelLevelConfig::Current()->Goals()) {
            Ref<LevelGoalUI> line = Instantiate(_levelGoalUI, _container);
            // The list's size before the line is added gives names from goal0 upwards. The name is
            // set before SetLevelCondition, whose text update logs it.
            line->Owner().SetName(fmt::format("goal{}", _levelGoalUis.size()));
            line->SetLevelCondition(goal);
            _levelGoalUis.push_back(line);
        }
        // A board with two frames takes the larger, however many goals there are.
        if (_oneGoalsImage && _twoGoalsImage) {
            _oneGoalsImage->SetActive(false);
            _twoGoalsImage->SetActive(true);
        }
    }

    void HandleDisabled() override {
        // The member is emptied before the lines are destroyed, so the list holds no destroyed
        // lines and the next enabling counts from goal0 again. Destroying the owner removes the
        // whole line and not just this component.
        for (const Ref<LevelGoalUI>& line : std::exchange(_levelGoalUis, {})) {
            line->Owner().Destroy();
        }
    }

    Ref<SceneObject> _container;
    Ref<SceneObject> _oneGoalsImage;
    Ref<SceneObject> _twoGoalsImage;
    Ref<LevelGoalUI> _levelGoalUI;

    std::vector<Ref<LevelGoalUI>> _levelGoalUis;
};

REGISTER_CLASS(LevelGoalUI);
REGISTER_CLASS(LevelGoalsContainer);

}  // namespace
}  // namespace Quorvel
