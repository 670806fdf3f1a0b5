#pragma once

#include <string_view>

#include "engine/game/resources/ResourceValue.h"
#include "game/Namespaces.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

class BonusButton;

/// A figure such as "+2" beside a resource's icon, which rises for a gain and sinks for a cost.
class ResourceValueDrawerItem final : public Behaviour {
public:
    static void Describe(Schema<ResourceValueDrawerItem>& schema);

    /// While its bonus is active, gains show doubled.
    void SetBonusButton(Ref<BonusButton> button);

    /// The colour, one of the tooltip's, says which of the two it is. The figure goes back to the pool afterwards.
    void Show(const ResourceValue& resourceValue, std::string_view color, float animationDuration);
    void Show(std::string_view resourceName, float resourceCount, std::string_view color, float animationDuration);

private:
    void HandleCreated() override { _text = Owner().GetInChildren<Text>(); }
    void OnHidden();

    float MoveDelta = 0;        // canvas units
    bool useOverColor = false;  // the whole label takes `red` or `green`, in place of a colour tag
    Color red;
    Color green;

    Ref<Text> _text;
    Ref<BonusButton> _bonusButton;
};

}  // namespace Quorvel
