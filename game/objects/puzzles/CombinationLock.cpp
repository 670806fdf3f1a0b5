/*
 * Joins number wheels to a lock that pays out a resource when its digits are right. A switcher
 * counts its number up and reports it; the lock finds the wheel by the switcher's place in the
 * list, plays the matching animation and notes whether that digit fits.
 */
#include "game/objects/puzzles/CombinationLock.h"

#include <fmt/core.h>

#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {

REGISTER_CLASS(CombinationLock);
REGISTER_CLASS(NumberSwitcher);

void CombinationLock::Describe(Schema<CombinationLock>& schema) {
    schema.Field("combination", &CombinationLock::combination)
        .Required()
        .Check([](CombinationLock& self, const Node& written) {
            // ChangeNumber indexes the combination by wheel, so it relies on there being one digit
            // for each.
            if (self.combination.size() != wheelCount) {
                written.Expected("three digits");
            }
        });
    schema.Field("resource", &CombinationLock::resource).Required();
    schema.Field("switchers", &CombinationLock::switchers);
    schema.Field("animator", &CombinationLock::animator).Required();
}

void CombinationLock::ChangeNumber(Ref<NumberSwitcher> switcher, int num) {
    size_t wheel = std::ranges::find(switchers, switcher) - switchers.begin();
    // A switcher that is not listed gets an index equal to the list's size and is refused, as is
    // one beyond the last wheel.
    if (wheel >= std::min(wheelCount, switchers.size())) {
        return;
    }
    // State names count wheels from 1: the second switcher reporting 5 plays "wheel 2 rotate 5"
    // and is compared with combination[1].
    PlayState(fmt::format("wheel {} rotate {}", wheel + 1, num));
    solved[wheel] = num == combination[wheel];
    if (std::ranges::all_of(solved, std::identity())) {
        AddOne(resource);
        PlayState("riddle done");
        Log::Error("SOLVED");
    }
    // Raised for each accepted report, solved or not, after the wheel's result is stored.
    ChangeNumberHandler.Raise();
}

// Each wheel may have a layer of its own, so that the wheels that report in one frame, as they all do when the level
// starts, all show their numbers.
void CombinationLock::PlayState(const std::string& state) {
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        if (animator->HasState(state, layer)) {
            animator->Play(state, layer);
            return;
        }
    }
    animator->Play(state);  // which writes that it is missing
}

void NumberSwitcher::Describe(Schema<NumberSwitcher>& schema) {
    schema.Field("incState", &NumberSwitcher::incState).Names(StatesListSelector);
    schema.Field("startNum", &NumberSwitcher::startNum);
    schema.Field("maxNum", &NumberSwitcher::maxNum);
    schema.Field("minNum", &NumberSwitcher::minNum);
    schema.Field("combinationLock", &NumberSwitcher::combinationLock).Required();
}

void NumberSwitcher::HandleEnabled() {
    TriggeredLevelObject::HandleEnabled();
    Report();
}

void NumberSwitcher::HandleStarted() {
    curNum = startNum;
    // An object that starts in incState is already one step past startNum.
    CheckState();
    Report();
}

void NumberSwitcher::CheckState() {
    if (IsIn(incState)) {
        // Wraps around at the top: with minNum 0 and maxNum 9, 8 becomes 9 and 9 becomes 0.
        curNum = curNum < maxNum ? curNum + 1 : minNum;
        Report();
    }
}

}  // namespace Quorvel
