#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/scene/World.h"

namespace Quorvel {
namespace {

ClassWide<std::vector<int>> leversNums;  // of the levers pulled so far

/// One of the levers that are to be pulled in the order of their numbers, from 0. A wrong pull is undone, with all
/// before it, only at the next one.
class LeversMaze final : public TriggeredLevelObject {
public:
    static void Describe(Schema<LeversMaze>& schema) {
        schema.Field("targetState", &LeversMaze::targetState).Names(StatesListSelector);
        schema.Field("initialState", &LeversMaze::initialState).Names(StatesListSelector);
        schema.Field("num", &LeversMaze::num);
    }

private:
    void HandleDestroyed() override { leversNums->clear(); }

    void TriggeredEvent(const LevelObjectEvent&) override {
        if (!IsIn(targetState)) {
            return;
        }
        if (!PulledInOrder()) {
            ResetOthers();
        }
        leversNums->push_back(num);
    }

    static bool PulledInOrder() {
        int expected = 0;
        return std::ranges::all_of(*leversNums, [&expected](int pulled) { return pulled == expected++; });
    }

    void ResetOthers() {
        for (const Ref<LeversMaze>& lever : World::FindAll<LeversMaze>()) {
            if (lever != this && std::erase(*leversNums, lever->num) > 0) {
                lever->levelObject->SetState(lever->initialState);
            }
        }
    }

    std::string targetState;
    std::string initialState;
    int num = 0;
};

REGISTER_CLASS(LeversMaze);

}  // namespace
}  // namespace Quorvel
