/*
 * Tells the interface when a group is enabled or disabled, because canvases keep lists of the
 * enabled groups; alpha and pointer blocking are read through those lists at each use and need no
 * notice.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/content/Schema.h"
#include "platform/ui/Interface.h"

namespace Platform {

REGISTER_CLASS(CanvasGroup);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::_alpha);
    schema.Field("interactable", &CanvasGroup::_interactable);
    schema.Field("blocksPointer", &CanvasGroup::_blocksPointer);
    schema.Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

void CanvasGroup::HandleEnabled() {
    Interface::NoteRearranged();
}

void CanvasGroup::HandleDisabled() {
    Interface::NoteRearranged();
}

}  // namespace Platform
