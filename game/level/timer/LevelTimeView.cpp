/*
 * Picks the running time or one of the level's four star limits by timeType and writes it as
 * minutes and seconds.
 */
#include "game/level/timer/LevelTimeView.h"

#include "game/level/QuorvelLevel.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

REGISTER_CLASS(LevelTimeView);

void LevelTimeView::Describe(Schema<LevelTimeView>& schema) {
    schema.Field("timeType", &LevelTimeView::timeType);
    schema.Shorthand("timeType");
}

std::string LevelTimeView::IntToStringTime(int seconds) {
    // Minutes are not split into hours: 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void LevelTimeView::WriteTime() {
    Ref<Text> textLabel = Owner().Get<Text>();
    Ref<QuorvelLevelConfig> config = QuorvelLevelConfig::Current();
    if (!textLabel || !config) {
        Log::Error("Smth is null in LevelTimeView: {}", Owner().Path());
        return;
    }
    // Indexed by the value of TimeType, so the order here has to match the enum.
    const float times[] = {Level::Instance()->CurrentLevelTime(), config->OneStarTime(), config->TwoStarsTime(),
                           config->ThreeStarsTime(), config->FourStarsTime()};
    textLabel->SetText(IntToStringTime(TruncateToInt(times[static_cast<int>(timeType)])));
}

}  // namespace Quorvel
