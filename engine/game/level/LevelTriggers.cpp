#include "engine/common/triggers/Trigger.h"
#include "engine/game/level/Level.h"
#include "engine/utils/comparers/ValueComparer.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

/// Counts the level's own announcements of one kind.
using LevelTrigger = Trigger<LevelEvent>;

/// Counts the comings, or the goings, after which the number of objects with some tags passes a test.
class LevelObjectsCountTrigger final : public Trigger<LevelObjectEvent> {
public:
    static void Describe(Schema<LevelObjectsCountTrigger>& schema) {
        schema.Base<Trigger>();
        schema.Field("tagCollection", &LevelObjectsCountTrigger::_tagCollection).Names(CoreTag);
        schema.Field("levelObjectCount", &LevelObjectsCountTrigger::_levelObjectCount);
    }

private:
    bool EventFitsConditions(const LevelObjectEvent& event, const TriggerHandler<LevelObjectEvent>&) const override {
        Ref<Level> level = Level::Instance();
        return level &&
               (event.EventSubtype() == LevelObjectEventType::Enabled ||
                event.EventSubtype() == LevelObjectEventType::Disabled) &&
               _levelObjectCount.IsValidValue(level->GetLevelObjectsCountByTags(_tagCollection));
    }

    TagCollection _tagCollection;
    ValueComparer _levelObjectCount;
};

REGISTER_CLASS(LevelTrigger);
REGISTER_CLASS(LevelObjectsCountTrigger);

}  // namespace
}  // namespace Vorlune::Game
