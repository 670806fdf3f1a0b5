#include <fmt/core.h>

#include "game/meta/quests/QuestTable.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"

namespace Quorvel {

/// Slides in over the level's left edge with what a quest has just paid, rests, and slides out again. Each reward
/// starts a slide of its own beside any that still runs.
class QuestPopUpWindow final : public Behaviour {
public:
    static void Describe(Schema<QuestPopUpWindow>& schema) {
        schema.Field("speed", &QuestPopUpWindow::speed).Positive();
        schema.Field("delay", &QuestPopUpWindow::delay);
        schema.Field("icon", &QuestPopUpWindow::icon).Required();
        schema.Field("countLabel", &QuestPopUpWindow::countLabel).Required();
    }

private:
    static constexpr float shownX = -5;
    static constexpr float hiddenX = -260;

    void HandleStarted() override { QuestTable::QuestHandler.Add(this, &QuestPopUpWindow::OnReward); }

    void OnReward(int reward, Ref<Sprite> picture) {
        countLabel->SetText(fmt::format("+{}", reward));
        icon->SetSprite(picture);
        StartRoutine(SlideInAndOut(++_rewards));
    }

    Routine SlideInAndOut(int reward) {
        Box& rectTransform = Box::Of(Owner());
        while (rectTransform.AnchoredPosition().x < shownX) {
            co_await PhysicsStep();
            Move(speed);
        }
        co_await RealSeconds(delay);
        // Only the latest reward's slide takes the panel out, after its own rest: an older one going out while a newer
        // one comes in would hold the panel half shown for ever.
        while (reward == _rewards && rectTransform.AnchoredPosition().x > hiddenX) {
            co_await PhysicsStep();
            Move(-speed);
        }
    }

    void Move(float dx) {
        Box& rectTransform = Box::Of(Owner());
        rectTransform.SetAnchoredPosition(rectTransform.AnchoredPosition() + Vec2(dx, 0));
    }

    float speed = 10;  // interface units a physics step
    float delay = 3;   // seconds of real time
    Ref<Picture> icon;
    Ref<Text> countLabel;
    int _rewards = 0;
};

REGISTER_CLASS(QuestPopUpWindow);

}  // namespace Quorvel
