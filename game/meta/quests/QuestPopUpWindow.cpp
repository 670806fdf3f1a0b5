#include <fmt/core.h>

#include "game/meta/finds/SlidingPanel.h"
#include "game/meta/quests/QuestTable.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// Slides in over the level's left edge with what a quest has just paid.
class QuestPopUpWindow final : public SlidingPanel {
public:
    static void Describe(Schema<QuestPopUpWindow>& schema) {
        schema.Base<SlidingPanel>();
        schema.Field("icon", &QuestPopUpWindow::icon).Required();
        schema.Field("countLabel", &QuestPopUpWindow::countLabel).Required();
    }

private:
    void HandleStarted() override { QuestTable::QuestHandler.Add(this, &QuestPopUpWindow::OnReward); }

    void OnReward(int reward, Ref<Sprite> picture) {
        countLabel->SetText(fmt::format("+{}", reward));
        icon->SetSprite(picture);
        Slide();
    }

    Ref<Picture> icon;
    Ref<Text> countLabel;
};

REGISTER_CLASS(QuestPopUpWindow);

}  // namespace Quorvel
