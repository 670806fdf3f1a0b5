#pragma once

#include "engine/game/bonuses/Bonus.h"
#include "engine/game/level/Level.h"
#include "engine/game/objects/LevelObjectStatesList.h"

// The bonuses that affect some kinds of level object.

namespace Vorlune::Game {

/// A kind of level object in some states. The kind is all that have exactly the tags of a sample.
class AffectedLevelObject {
public:
    static void Describe(Schema<AffectedLevelObject>& schema);

    bool IsLevelObjectAffected(const LevelObject& levelObject) const;

private:
    Ref<LevelObject> _targetSceneObject;
    LevelObjectStatesList _levelObjectStatesList;
};

class LevelObjectBonus : public Bonus {
public:
    static void Describe(Schema<LevelObjectBonus>& schema);

    bool IsLevelObjectAffected(const LevelObject& levelObject) const;

private:
    std::vector<AffectedLevelObject> _affectedLevelObjects;
};

/// Scales what work yields.
class WorkResourcesBonus final : public LevelObjectBonus {
public:
    static void Describe(Schema<WorkResourcesBonus>& schema);

    float ResourceCountModifier() const { return _resourceCountModifier; }

private:
    float _resourceCountModifier = 1;
};

class SpeedBonus : public LevelObjectBonus {
public:
    static void Describe(Schema<SpeedBonus>& schema);

    float SpeedModifier() const { return _speedModifier; }

private:
    float _speedModifier = 1;
};

class WorkSpeedBonus final : public SpeedBonus {};
class WorkerSpeedBonus final : public SpeedBonus {};
class RunnerSpeedBonus final : public SpeedBonus {};
class ResourceValueProducerSpeedBonus final : public SpeedBonus {};
class ObjectProducerSpeedBonus final : public SpeedBonus {};

/// The product of a modifier over the active bonuses of one kind that affect the object; 1 with none, or no level.
template <class TBonus>
float ModifierOf(const LevelObject& levelObject, float (TBonus::*modifier)() const = &TBonus::SpeedModifier) {
    float product = 1;
    if (Ref<Level> level = Level::Instance()) {
        for (const Ref<TBonus>& bonus : level->GetBonuses<TBonus>()) {
            if (bonus->IsLevelObjectAffected(levelObject)) {
                product *= (*bonus.*modifier)();
            }
        }
    }
    return product;
}

/// Whether a bonus of this kind that affects the object began or ended.
template <class TBonus>
bool Affects(const BonusEvent& event, const LevelObject& levelObject) {
    Ref<TBonus> bonus = event.Target().As<TBonus>();
    return bonus && bonus->IsLevelObjectAffected(levelObject);
}

}  // namespace Vorlune::Game
