/*
 * Binds the fields of a tutorial step to their names in content, and registers a trigger that
 * picks out the events of one step by its index.
 */
#include "game/level/tutorial/Tutorial.h"

#include "engine/common/localization/Locale.h"
#include "engine/common/triggers/Trigger.h"
#include "engine/game/tasks/Task.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Waits for one step to open or to close.
class TutorialTrigger final : public Trigger<TutorialEvent> {
public:
    static void Describe(Schema<TutorialTrigger>& schema) {
        schema.Base<Trigger>();
        schema.Field("tutorialIndex", &TutorialTrigger::_tutorialIndex);
    }

private:
    // Only the index is compared here; whether the step was shown or hidden plays no part in this
    // test.
    bool EventFitsConditions(const TutorialEvent& event, const TriggerHandler<TutorialEvent>&) const override {
        return event.Target() == _tutorialIndex;
    }

    int _tutorialIndex = 0;
};

REGISTER_CLASS(TutorialTrigger);

}  // namespace

void Tutorial::Describe(Schema<Tutorial>& schema) {
    schema.Base<LevelCondition>();
    // The one field declared here that content must give. The others keep their defaults when left
    // out, so closeTrigger can be null.
    schema.Field("text", &Tutorial::_text).Required().Names(LocalizationKey);
    schema.Field("speakerText", &Tutorial::_speakerText).Names(LocalizationKey);
    schema.Field("position", &Tutorial::_position);
    schema.Field("tagCollection", &Tutorial::_tagCollection).Names(CoreTag);
    schema.Field("restrictedTasks", &Tutorial::_restrictedTasks);
    schema.Field("closeTrigger", &Tutorial::_closeTrigger);
}

}  // namespace Quorvel
