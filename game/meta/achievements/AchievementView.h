#pragma once

#include "game/meta/achievements/Achievements.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace Quorvel {

/// An achievement's badge in a menu: it lights up once earned, and names itself under the pointer.
class AchievementView final : public Behaviour {
public:
    static void Describe(Schema<AchievementView>& schema);

    Achievements Achievement() const { return achievement; }

private:
    void HandleEnabled() override;
    void HandlePointerEnter(const PointerEvent&) override;
    void HandlePointerExit(const PointerEvent&) override;

    Achievements achievement{};
    Ref<Sprite> unlockedSprite;
};

}  // namespace Quorvel
