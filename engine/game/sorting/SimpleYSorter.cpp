/*
 * Derives the sorting order of an object's renderers from its height. They are gathered once, at
 * creation, and renumbered each frame, so a renderer added to the object later is not sorted.
 */
#include "engine/game/sorting/SimpleYSorter.h"

#include "platform/content/Schema.h"
#include "platform/render/SortingGroup.h"

namespace Vorlune::Game {

REGISTER_CLASS(SimpleYSorter);

void SimpleYSorter::Describe(Schema<SimpleYSorter>& schema) {
    schema.Field("sortingLayer", &SimpleYSorter::_sortingLayer);
    schema.Field("sortingPoint", &SimpleYSorter::_sortingPoint);
    schema.Field("invertOrder", &SimpleYSorter::_invertOrder);
    schema.Field("ignoreRenderers", &SimpleYSorter::_ignoreRenderers);
}

void SimpleYSorter::HandleCreated() {
    if (Ref<SortingGroup> group = Owner().Get<SortingGroup>()) {
        group->Destroy();
    }
    _renderers = Owner().GetAllInChildren<Renderer>(Include::Inactive);
    SetSortingLayer();
}

bool SimpleYSorter::Sorts(const Ref<Renderer>& renderer) const {
    // Skipped renderers still use up their index in `HandleFrame`, which leaves gaps in the
    // numbers but keeps the others' order.
    return renderer && std::ranges::count(_ignoreRenderers, renderer) == 0;
}

void SimpleYSorter::SetSortingLayer() {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (Sorts(renderer)) {
            renderer->SetSortingLayer(_sortingLayer);
        }
    }
}

void SimpleYSorter::HandleFrame() {
    // The minus puts lower objects in front. With an unrotated point at y 0.5, an object at y 2
    // gets -250 and one at y 1 gets -150. The renderer at index 3 of the first then gets -247, or
    // -253 when inverted.
    int order = RoundToInt(((Owner().Rotation() * _sortingPoint).y + Owner().Position().y) * -100);
    for (int k = 0; k < std::ssize(_renderers); ++k) {
        if (Sorts(_renderers[k])) {
            _renderers[k]->SetSortingOrder(order + (_invertOrder ? -k : k));
        }
    }
}

}  // namespace Vorlune::Game
