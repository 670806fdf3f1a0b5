#pragma once

#include <array>
#include <vector>

#include "engine/game/resources/ResourceValue.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/core/Hook.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

class NumberSwitcher;

/// Three wheels of digits. It opens, and pays, at every report that finds all three right.
class CombinationLock final : public Behaviour {
public:
    static void Describe(Schema<CombinationLock>& schema);

    static inline Hook<> ChangeNumberHandler;

    /// A wheel that is not among its first three is ignored.
    void ChangeNumber(Ref<NumberSwitcher> switcher, int num);

private:
    static constexpr size_t wheelCount = 3;

    void HandleEnabled() override { solved = {}; }

    std::vector<int> combination;
    Ref<Resource> resource;
    std::vector<Ref<NumberSwitcher>> switchers;
    std::vector<Ref<SpriteRenderer>> runes;  // one for each wheel, in the wheels' order
    std::vector<Ref<Sprite>> runeSprites;    // one for each number that a wheel can show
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
