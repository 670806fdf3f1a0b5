/*
 * Enters a group on the Stage twice while it is enabled: as a drawable that has an order but draws
 * nothing, and in the map of groups under its object.
 */
#include "platform/render/SortingGroup.h"

#include "platform/content/Schema.h"
#include "platform/render/Stage.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

REGISTER_CLASS(SortingGroup);

void SortingGroup::Describe(Schema<SortingGroup>& schema) {
    schema.Field("sortingLayer", &SortingGroup::_sortingLayer);
    schema.Field("sortingOrder", &SortingGroup::_sortingOrder);
}

void SortingGroup::HandleEnabled() {
    Stage::Add(this);
    Stage::Get()._groups[&Owner()] = this;
}

void SortingGroup::HandleDisabled() {
    Stage::Get()._groups.erase(&Owner());
    Stage::Remove(this);
}

std::optional<DrawOrder> SortingGroup::OrderIn(const Camera*) const {
    // Asks from the parent, because this group is itself entered under its own object.
    return DrawOrder{_sortingLayer, _sortingOrder, Owner().Position().z, Stage::GroupOf(Owner().Parent().Get())};
}

}  // namespace Platform
