/*
 * Rates a finished run by its time and the game mode, then records the result in the active
 * profile. Money is paid only for stars beyond the level's earlier best.
 */
#include "game/level/timer/LevelResultCalculator.h"

#include "engine/common/Cheats.h"
#include "game/level/QuorvelLevel.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/app/Scenes.h"
#include "platform/core/Log.h"

namespace Quorvel::LevelResultCalculator {
namespace {

int StarsFor(float time, Difficulty mode, const QuorvelLevelConfig& config) {
    switch (mode) {
        case Difficulty::Easy: return 3;
        // All or nothing, and a time equal to the limit already fails.
        case Difficulty::Hard: return time < config.FourStarsTime() ? 3 : 0;
        default:
            // Each limit that is passed costs a star; meeting it exactly does not. With limits of
            // 60, 90 and 120 seconds, a time of 100 gives 3 - 1 - 1 - 0 = 1.
            return 3 - (time > config.ThreeStarsTime()) - (time > config.TwoStarsTime()) -
                   (time > config.OneStarTime());
    }
}

void Give(std::string_view amount, int count, std::string_view calledInLog) {
    Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
    profile->SavePersistentResourceCount(amount,
                                         profile->GetPersistentResourceCount(amount) + static_cast<float>(count));
    if (Cheats::Enabled()) {
        Log::Error("U get {} {}!", count, calledInLog);
    }
}

}  // namespace

// Call it once per finished run: a second call pays nothing more, but raises the count of hard
// levels again.
int CalculateStarsCount() {
    Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
    int stars = StarsFor(Level::Instance()->CurrentLevelTime(), profile->GameMode(), *QuorvelLevelConfig::Current());
    if (profile->GameMode() == Difficulty::Hard && stars > 0) {
        profile->SetHardLevelsComplete(profile->HardLevelsComplete() + 1);
    }
    LevelResult& result = profile->GetLevelResult(Scenes::ActiveName());
    result.SetComplete(true);
    if (result.StarsCount() < stars) {
        // Paid before the best is overwritten, as the difference is the payment: a best of 1 and a
        // run of 3 pay 2.
        GiveMoney(stars - result.StarsCount());
        result.SetStarsCount(stars);
    }
    return stars;
}

void GiveMoney(int count) {
    Give("Stars", count, "money");
}

void GiveExtraStars() {
    Give("ExtraStars", 1, "ExtraStars");
}

}  // namespace Quorvel::LevelResultCalculator
