#include "game/level/start/Briefing.h"

#include <fmt/core.h>

#include "engine/common/localization/LocalizationManager.h"
#include "engine/game/resources/ResourceValueTrigger.h"
#include "game/level/QuorvelLevel.h"
#include "game/level/timer/LevelTimeView.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// A line that gives the developers' own time for the level.
class BriefingDevTime final : public Behaviour {
public:
    static void Describe(Schema<BriefingDevTime>& schema) {
        schema.Field("text", &BriefingDevTime::text).Required();
        schema.Field("key", &BriefingDevTime::key).Names(LocalizationKey);
        schema.Operation("Show", &BriefingDevTime::Show);
    }

private:
    void Show(float developerTime) {
        text->SetText(fmt::format("{} <b>{}</b>", LocalizationManager::GetString(key),
                                  LevelTimeView::IntToStringTime(TruncateToInt(developerTime))));
        Owner().SetActive(true);
    }

    Ref<Text> text;
    std::string key = "UI_dev_time";
};

REGISTER_CLASS(BriefingDevTime);
REGISTER_CLASS(BriefingGoal);
REGISTER_CLASS(Briefing);

void BriefingGoal::Describe(Schema<BriefingGoal>& schema) {
    schema.Field("image", &BriefingGoal::image);
    schema.Field("text", &BriefingGoal::text).Required();
}

void BriefingGoal::Show(const LevelGoal& condition) {
    std::string line = LocalizationManager::GetString(condition.GoalDescription());
    if (condition.IsCounted()) {
        line = fmt::format("{} ({}\u00A0/\u00A0{})", line, condition.CurrentCount(), condition.NeededCount());
    } else if (Ref<ResourceValueTrigger> stock = condition.StockTrigger()) {
        line = fmt::format("{} (0 / {})", line, stock->ResourceCount());
    }
    text->SetText(line);
    if (image && condition.GetSprite()) {
        image->SetSprite(condition.GetSprite());
    }
    Owner().SetActive(true);
}

void Briefing::Describe(Schema<Briefing>& schema) {
    schema.Base<Window>();
    schema.Field("title", &Briefing::title).Required();
    schema.Field("goals", &Briefing::goals);
    schema.Field("briefingResource", &Briefing::briefingResource).Required();
}

Routine Briefing::ShowAfterAMoment() {
    co_await RealSeconds(1.5f);
    // It would hide the pause menu, and what follows it would begin under the pause.
    co_await Until([] { return !Level::Instance()->Paused(); });
    Ref<QuorvelLevelConfig> config = QuorvelLevelConfig::Current();
    for (size_t i = 0; i < std::min(goals.size(), config->Goals().size()); ++i) {
        goals[i]->Show(config->Goals()[i]);
    }
    title->SetText(LocalizationManager::GetString("Level") + " " + config->LevelNum());
    Show();
}

void Briefing::Close() {
    // The button can be hit again while the window shrinks.
    if (std::exchange(_closed, true)) {
        return;
    }
    // First, so that a window which opens on this news does not keep the briefing to bring it back.
    Window::Close();
    Level::Instance()->ModifyResourceCount(briefingResource, 1);
    BriefingCloseHandler.Raise();
}

}  // namespace Quorvel
