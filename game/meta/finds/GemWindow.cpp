/*
 * Waits for completed tasks and slides the panel in when one of them is on its list. The tasks,
 * sprites and text keys are matched by position, which the check at the end of loading protects.
 * Tasks that are not listed pass without effect.
 */
#include "engine/common/events/EventManager.h"
#include "engine/common/localization/LocalizationManager.h"
#include "engine/game/tasks/TaskInQueue.h"
#include "game/meta/finds/SlidingPanel.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// Announces the gem that a finished task has uncovered.
class GemWindow final : public SlidingPanel {
public:
    static void Describe(Schema<GemWindow>& schema) {
        schema.Base<SlidingPanel>();
        schema.Field("tasks", &GemWindow::tasks);
        schema.Field("sprites", &GemWindow::sprites);
        schema.Field("image", &GemWindow::_image).Required();
        schema.Field("text", &GemWindow::_text).Required();
        schema.Field("locales", &GemWindow::_locales).Names(LocalizationKey);
        schema.Finish(&GemWindow::CheckLists);
    }

private:
    void CheckLists(const Node& node) {
        // Spare sprites and keys are allowed. The five default keys cover up to five tasks; a
        // sixth needs a longer list.
        if (sprites.size() < tasks.size() || _locales.size() < tasks.size()) {
            node.Fail("each task needs a sprite and a text key");
        }
    }

    void HandleStarted() override { Listen(this, &GemWindow::OnTaskEvent); }

    void OnTaskEvent(const TaskInQueueEvent& event) {
        if (event.EventSubtype() != TaskManagerEventType::TaskComplete) {
            return;
        }
        // The search does not stop at a match: for a task listed twice, the later entry's picture
        // and text remain.
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i] == event.Target()->GetTask()) {
                _image->SetSprite(sprites[i]);
                _text->SetText(LocalizationManager::GetString(_locales[i]));
                Slide();
            }
        }
    }

    std::vector<Ref<Task>> tasks;
    std::vector<Ref<Sprite>> sprites;
    Ref<Picture> _image;
    Ref<Text> _text;
    std::vector<std::string> _locales{"UI_emerald_found", "UI_topaz_found", "UI_sapphire_found", "UI_ruby_found",
                                      "UI_amethyst_found"};
};

REGISTER_CLASS(GemWindow);

}  // namespace Quorvel
