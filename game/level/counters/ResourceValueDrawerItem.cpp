/*
 * Writes a signed amount with its resource's sprite, then shrinks and moves the figure over the
 * given time and returns it to the prefab cache. The colour chooses the sign, the direction and
 * whether the bonus applies, so it is settled before anything else.
 */
#include "game/level/counters/ResourceValueDrawerItem.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/utils/cache/PrefabsCache.h"
#include "game/level/bonuses/BonusButton.h"
#include "game/level/tooltip/TaskText.h"
#include "platform/animation/Tween.h"
#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(ResourceValueDrawerItem);

void ResourceValueDrawerItem::Describe(Schema<ResourceValueDrawerItem>& schema) {
    schema.Field("moveDelta", &ResourceValueDrawerItem::MoveDelta);
    schema.Field("useOverColor", &ResourceValueDrawerItem::useOverColor);
    schema.Field("red", &ResourceValueDrawerItem::red);
    schema.Field("green", &ResourceValueDrawerItem::green);
}

void ResourceValueDrawerItem::SetBonusButton(Ref<BonusButton> button) {
    _bonusButton = button;
}

void ResourceValueDrawerItem::Show(const ResourceValue& resourceValue, std::string_view color,
                                   float animationDuration) {
    Show(resourceValue.GetResource()->Name(), resourceValue.Count(), color, animationDuration);
}

void ResourceValueDrawerItem::Show(std::string_view resourceName, float resourceCount, std::string_view color,
                                   float animationDuration) {
    // A negative amount is a cost whatever colour was passed. Thus -3 in green shows as a red -3,
    // without doubling.
    if (resourceCount < 0) {
        color = RED_COLOR;
    }
    const bool isCost = color == RED_COLOR;
    const bool isGain = color == GREEN_COLOR;
    // Only the figure is doubled: a gain of 2 reads +4 while the bonus is active, and the amount
    // passed in stays as it was.
    const bool doubled = isGain && _bonusButton && _bonusButton->BonusActive();
    const std::string_view sign = isCost ? "-" : isGain ? "+" : "";
    const std::string figure =
        fmt::format("{}<sprite=\"{}\" index=0>{}", sign, resourceName, std::abs(resourceCount) * (doubled ? 2 : 1));
    // The tag supplies the '#', so the colour must be given without one.
    _text->SetText(useOverColor ? figure : fmt::format("<color=#{}>{}</color>", color, figure));
    if (useOverColor && (isCost || isGain)) {
        _text->SetColor(isCost ? red : green);
    }

    // With a MoveDelta of 50, a figure at height 10 rises to 60 for a gain and sinks to -40 for a
    // cost. A colour that is neither rises without a sign.
    const Vec3 target = Owner().LocalPosition() + Vec3(0, isCost ? -MoveDelta : MoveDelta, 0);
    // Set on each showing, since the last flight left a reused figure at scale 1.
    Owner().SetLocalScale(Vec3(2));
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(Owner(), Vec3(1), animationDuration))
        .Join(Tweens::LocalMove(Owner(), target, animationDuration))
        .OnComplete([this] { OnHidden(); });
}

void ResourceValueDrawerItem::OnHidden() {
    PrefabsCache::Instance()->FreeCachedInstance(Owner().Get<CachablePrefab>());
}

}  // namespace Quorvel
