/*
 * Describes how a level's rules are read from content, checks the star times and interprets the
 * level's shown number. Current reaches the configuration through the running level, so it is
 * there only while a level is.
 */
#include "game/level/QuorvelLevelConfig.h"

#include <charconv>

#include "engine/common/localization/Locale.h"
#include "engine/game/bonuses/Bonus.h"
#include "engine/game/level/Level.h"
#include "game/level/bonuses/MomentaryBonus.h"
#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(QuorvelLevelConfig);

void QuorvelLevelConfig::Describe(Schema<QuorvelLevelConfig>& schema) {
    schema.Base<LevelConfig>();
    schema.Field("debugCheatResourcesNames", &QuorvelLevelConfig::_debugCheatResourcesNames);
    schema.Field("levelPrefixKey", &QuorvelLevelConfig::_levelPrefixKey).Names(LocalizationKey);
    schema.Field("levelNum", &QuorvelLevelConfig::_levelNum).Required();
    schema.Field("threeStarsTime", &QuorvelLevelConfig::_threeStarsTime);
    schema.Field("twoStarsTime", &QuorvelLevelConfig::_twoStarsTime);
    schema.Field("oneStarTime", &QuorvelLevelConfig::_oneStarTime);
    schema.Field("winConditions", &QuorvelLevelConfig::_winConditions);
    schema.Field("bonusTaskTrigger", &QuorvelLevelConfig::_bonusTaskTrigger);
    schema.Field("restrictedBonuses", &QuorvelLevelConfig::_restrictedBonuses);
    schema.Field("restrictedMomentaryBonuses", &QuorvelLevelConfig::_restrictedMomentaryBonuses);
    schema.Field("dialogs", &QuorvelLevelConfig::_dialogs);
    schema.Field("tutorials", &QuorvelLevelConfig::_tutorials);
    schema.Field("levelStartTrigger", &QuorvelLevelConfig::_levelStartTrigger);
    // Required because QuorvelLevel::Init uses it unconditionally, whereas it has another way to
    // begin when the start trigger is missing.
    schema.Field("levelEndTrigger", &QuorvelLevelConfig::_levelEndTrigger).Required();
    schema.Field("showClickToStartTrigger", &QuorvelLevelConfig::_showClickToStartTrigger);
    schema.Field("isBonus", &QuorvelLevelConfig::_isBonus);
    schema.Finish(&QuorvelLevelConfig::CheckStarTimes);
}

void QuorvelLevelConfig::CheckStarTimes(const Node& node) {
    // Times of 60, 90 and 120 pass; 60, 60 and 120 fail, since equal limits are refused. A time
    // left at its default of 0 fails as well. The condition is negated as a whole so that a NaN,
    // for which every comparison is false, is also refused.
    if (!(0 < _threeStarsTime && _threeStarsTime < _twoStarsTime && _twoStarsTime < _oneStarTime)) {
        node.Fail("expected 0 < threeStarsTime < twoStarsTime < oneStarTime");
    }
}

Ref<QuorvelLevelConfig> QuorvelLevelConfig::Current() {
    Ref<Level> level = Level::Instance();
    // Outside a level there is no instance to ask, and callers get an empty reference.
    return level ? level->GetLevelConfig().As<QuorvelLevelConfig>() : nullptr;
}

// The whole text must be used up: "12" gives 12, while "3b" stops at the "b" and gives nothing.
// Empty text and numbers too large for an int give nothing either.
std::optional<int> QuorvelLevelConfig::WholeLevelNum() const {
    int number = 0;
    const char* end = _levelNum.data() + _levelNum.size();
    auto [stop, error] = std::from_chars(_levelNum.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Joins the digits wherever they stand, so "3b" gives 3, but "1b2" would give 12. Text without
// digits leaves nothing to parse and yields an empty result, as does a number that overflows an
// int.
std::optional<int> QuorvelLevelConfig::LevelNumDigits() const {
    std::string digits;
    std::ranges::copy_if(_levelNum, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    int number = 0;
    auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && stop == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

}  // namespace Quorvel
