#pragma once

#include <array>
#include <vector>

#include "engine/game/resources/ResourceValue.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/animation/Animator.h"
#include "platform/core/Hook.h"

namespace Quorvel {

class NumberSwitcher;

/// Three wheels of digits, whose animator shows each report as its state "wheel {i} rotate {digit}". It opens, and
/// pays, at every report that finds all three right.
class CombinationLock final : public Behaviour {
public:
    static void Describe(Schema<CombinationLock>& schema);

    static inline Hook<> ChangeNumberHandler;

    /// A wheel that is not among its first three is ignored.
    void ChangeNumber(Ref<NumberSwitcher> switcher, int num);

private:
    static constexpr size_t wheelCount = 3;

    void HandleEnabled() override { solved = {}; }
    void PlayState(const std::string& state);

    std::vector<int> combination;
    Ref<Resource> resource;
    std::vector<Ref<NumberSwitcher>> switchers;
    Ref<Animator> animator;
    std::array<bool, wheelCount> solved{};
};

/// A wheel of the lock, which turns on by one each time its level object enters a state.
class NumberSwitcher final : public TriggeredLevelObject {
public:
    static void Describe(Schema<NumberSwitcher>& schema);

    NumberSwitcher() : TriggeredLevelObject(Listening::WhileEnabled) {}

private:
    void HandleEnabled() override;
    void HandleStarted() override;
    void TriggeredEvent(const LevelObjectEvent&) override { CheckState(); }
    void CheckState();
    void Report() { combinationLock->ChangeNumber(this, curNum); }

    std::string incState;
    int startNum = 0;
    int maxNum = 9;
    int minNum = 0;
    Ref<CombinationLock> combinationLock;
    int curNum = 0;
};

}  // namespace Quorvel
