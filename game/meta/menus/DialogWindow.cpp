/*
 * Puts a message into a label and shows or hides the object that owns this component.
 */
#include "game/meta/menus/DialogWindow.h"

#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

REGISTER_CLASS(DialogWindow);

void DialogWindow::Describe(Schema<DialogWindow>& schema) {
    schema.Field("textLabel", &DialogWindow::textLabel).Required();
    schema.Operation("Show", &DialogWindow::Show);
    schema.Operation("Close", &DialogWindow::Close);
}

void DialogWindow::Show(std::string msg) {
    // The text goes in before the window is activated, so the previous message never shows.
    textLabel->SetText(std::move(msg));
    Owner().SetActive(true);
}

void DialogWindow::Close() {
    Owner().SetActive(false);
}

}  // namespace Quorvel
