/*
 * Describes a dialog's fields to the content schema, and adds a trigger that lets other content
 * react to a dialog by its index.
 */
#include "game/level/dialogs/Dialog.h"

#include "engine/common/localization/Locale.h"
#include "engine/common/triggers/Trigger.h"
#include "platform/content/Schema.h"
#include "platform/render/Sprite.h"

namespace Quorvel {
namespace {

/// Waits for one dialog to come up or to go.
class DialogTrigger final : public Trigger<DialogEvent> {
public:
    static void Describe(Schema<DialogTrigger>& schema) {
        schema.Base<Trigger>();
        schema.Field("dialogIndex", &DialogTrigger::_dialogIndex);
    }

private:
    // Compares the index alone; whether the dialog was shown or hidden isn't looked at here.
    bool EventFitsConditions(const DialogEvent& event, const TriggerHandler<DialogEvent>&) const override {
        return event.Target() == _dialogIndex;
    }

    int _dialogIndex = 0;
};

REGISTER_CLASS(DialogTrigger);

}  // namespace

void Dialog::Describe(Schema<Dialog>& schema) {
    schema.Base<LevelCondition>();
    schema.Field("position", &Dialog::_position);
    // Holds a key, which DialogsUI translates when it displays the dialog.
    schema.Field("text", &Dialog::_text).Required().Names(LocalizationKey);
    schema.Field("image", &Dialog::_image);
}

}  // namespace Quorvel
