/*
 * Draws parts that stand lower on the screen in front of higher ones. A part gathers its renderers
 * at creation and is registered with the sorter while enabled. The sorter ranks the registered
 * parts by height and hands out consecutive orders across all their renderers, on a timer and also
 * late in a frame when a part was added.
 */
#include "engine/game/sorting/Sorter.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/render/Renderer.h"

namespace Vorlune::Game {
namespace {

constexpr float refreshSeconds = 0.1f;

}  // namespace

REGISTER_CLASS(SortablePart);
REGISTER_CLASS(Sorter);

void SortablePart::HandleCreated() {
    for (const Ref<Renderer>& renderer : Owner().GetAllInChildren<Renderer>(Include::Inactive)) {
        // The layer is tested only here, so a renderer that is moved to `LevelObjects` later is
        // not picked up.
        if (renderer->GetSortingLayer() == SortingLayer::LevelObjects &&
            renderer->Owner().GetInParents<SortablePart>() == this) {
            _affectedRenderers.push_back(renderer);
        }
    }
}

void SortablePart::HandleEnabled() {
    Sorter::Instance()->AddSortablePart(this);
}

void SortablePart::HandleDisabled() {
    if (Ref<Sorter> sorter = Sorter::Instance()) {
        sorter->RemoveSortablePart(this);
    }
}

void Sorter::Init() {
    StartRoutine(KeepSorting());
}

Routine Sorter::KeepSorting() {
    while (true) {
        RefreshSorting();
        co_await Seconds(refreshSeconds);
    }
}

// A new part would otherwise be drawn behind everything until the next refresh.
void Sorter::HandleLateFrame() {
    if (_hasNewParts) {
        RefreshSorting();
    }
}

void Sorter::AddSortablePart(Ref<SortablePart> part) {
    // A second entry for a part would number its renderers twice.
    if (std::ranges::count(_sortableParts, part) == 0) {
        _sortableParts.push_back(part);
        _hasNewParts = true;
    }
}

void Sorter::RemoveSortablePart(Ref<SortablePart> part) {
    // Erasing keeps the order of the rest, on which the rule for equal heights depends.
    std::erase(_sortableParts, part);
}

void Sorter::RefreshSorting() {
    _hasNewParts = false;
    _ranking.clear();
    for (size_t i = 0; i < _sortableParts.size(); ++i) {
        _ranking.push_back({_sortableParts[i]->Owner().Position().y, i});
    }
    // Descending by y, then by index. Parts 0 and 1, both at y 3, come out as 1, 0, so the later
    // one takes the lower numbers. If they have three and two renderers, part 1 gets orders 0 and
    // 1, and part 0 gets 2 to 4.
    std::ranges::sort(_ranking, std::greater());

    int order = 0;
    for (const Ranked& ranked : _ranking) {
        for (const Ref<Renderer>& renderer : _sortableParts[ranked.registration]->AffectedRenderers()) {
            if (renderer) {
                renderer->SetSortingOrder(order++);
            }
        }
    }
}

}  // namespace Vorlune::Game
