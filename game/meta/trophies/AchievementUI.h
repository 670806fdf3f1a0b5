#pragma once

#include "game/meta/achievements/Achievements.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace Quorvel {

/// A cup in the trophy room: gold once its achievement is won, and named under the pointer.
class AchievementUI final : public Behaviour {
public:
    static void Describe(Schema<AchievementUI>& schema);

    void MetaOpened();

private:
    void HandleDisabled() override;
    void HandlePointerEnter(const PointerEvent&) override;
    void HandlePointerExit(const PointerEvent&) override;

    Achievements achievement{};
    AchievementsDescriptions descriptions{};
    Ref<Sprite> completeSprite;
};

}  // namespace Quorvel
