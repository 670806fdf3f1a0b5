/*
 * Holds what the levels' rules have in common and leaves the choice of conditions to a derived
 * class. Start and Stop walk the five condition lists, which a derived class can build from its
 * own vectors through AsConditions. The lists hold plain pointers and own nothing.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/game/level/LevelCondition.h"
#include "engine/game/resources/ResourceValue.h"

namespace Vorlune::Game {

class Task;

/// The rules of one level. The game says which conditions it has.
class LevelConfig : public Asset {
public:
    using Conditions = std::vector<LevelCondition*>;

    static void Describe(Schema<LevelConfig>& schema);

    const std::vector<LimitedResourceValue>& OnLevelResources() const { return _onLevelResources; }
    const std::vector<Ref<Task>>& RestrictedTasks() const { return _restrictedTasks; }

    virtual bool ResourcesAreLimited() const = 0;

    /// The resources that the tester menu may top up.
    virtual std::span<const std::string> CheatResourcesNames() const = 0;

    virtual Conditions WinConditions() = 0;
    virtual Conditions LooseConditions() = 0;
    virtual Conditions Dialogs() = 0;
    virtual Conditions Tutorials() = 0;
    virtual Conditions BonusTriggers() = 0;

    void Start();
    void Stop();

protected:
    // The pointers lead into `authored`, so its elements must stay in place while the result is
    // used: growing the vector may move them.
    template <class TCondition>
    static Conditions AsConditions(std::vector<TCondition>& authored) {
        Conditions conditions;
        for (TCondition& condition : authored) {
            conditions.push_back(&condition);
        }
        return conditions;
    }

private:
    void ForEachCondition(void (LevelCondition::*operation)());

    std::vector<LimitedResourceValue> _onLevelResources;
    std::vector<Ref<Task>> _restrictedTasks;
};

}  // namespace Vorlune::Game
