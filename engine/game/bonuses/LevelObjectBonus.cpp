/*
 * Decides which level objects a bonus reaches, and binds the bonuses' fields to content. A bonus
 * holds a list of kinds, and each kind tests an object's tags and its current state, so the answer
 * can change whenever the object changes state.
 */
#include "engine/game/bonuses/LevelObjectBonus.h"

#include <algorithm>

#include "platform/content/Schema.h"

namespace Vorlune::Game {

REGISTER_CLASS(WorkResourcesBonus);
REGISTER_CLASS(WorkSpeedBonus);
REGISTER_CLASS(WorkerSpeedBonus);
REGISTER_CLASS(RunnerSpeedBonus);
REGISTER_CLASS(ResourceValueProducerSpeedBonus);
REGISTER_CLASS(ObjectProducerSpeedBonus);

void AffectedLevelObject::Describe(Schema<AffectedLevelObject>& schema) {
    schema.Field("targetSceneObject", &AffectedLevelObject::_targetSceneObject).Required();
    schema.Field("levelObjectStatesList", &AffectedLevelObject::_levelObjectStatesList);
}

bool AffectedLevelObject::IsLevelObjectAffected(const LevelObject& levelObject) const {
    // Whole tag collections are compared, so one extra tag puts an object outside the kind. The
    // sample is dereferenced untested, which relies on its field being required.
    return levelObject.GetTagCollection() == _targetSceneObject->GetTagCollection() &&
           _levelObjectStatesList.Contains(levelObject.CurrentStateName());
}

void LevelObjectBonus::Describe(Schema<LevelObjectBonus>& schema) {
    schema.Base<Bonus>();
    schema.Field("affectedLevelObjects", &LevelObjectBonus::_affectedLevelObjects);
}

bool LevelObjectBonus::IsLevelObjectAffected(const LevelObject& levelObject) const {
    // The kinds are alternatives. An object that fits two of them still gets the bonus's modifier
    // once, and an empty list affects nothing.
    return std::ranges::any_of(_affectedLevelObjects, [&](const AffectedLevelObject& kind) {
        return kind.IsLevelObjectAffected(levelObject);
    });
}

void WorkResourcesBonus::Describe(Schema<WorkResourcesBonus>& schema) {
    schema.Base<LevelObjectBonus>();
    schema.Field("resourceCountModifier", &WorkResourcesBonus::_resourceCountModifier);
}

void SpeedBonus::Describe(Schema<SpeedBonus>& schema) {
    schema.Base<LevelObjectBonus>();
    schema.Field("speedModifier", &SpeedBonus::_speedModifier);
}

}  // namespace Vorlune::Game
