#pragma once

#include <vector>

#include "engine/utils/singleton/SceneSingleton.h"

namespace Platform {
class Renderer;
}

namespace Vorlune::Game {

/// Something that stands on the ground as one: its renderers on the layer `LevelObjects` are drawn together, in
/// hierarchy order, in front of all that stands higher on the screen. A part inside it is sorted by itself.
class SortablePart final : public Behaviour {
public:
    const std::vector<Ref<Renderer>>& AffectedRenderers() const { return _affectedRenderers; }

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

    std::vector<Ref<Renderer>> _affectedRenderers;
};

/// Numbers the renderers of the sortable parts from the back to the front, ten times a second.
class Sorter final : public SceneSingleton<Sorter> {
public:
    static constexpr const char* fullName = "Vorlune.Game.Sorting.Sorter";

    void AddSortablePart(Ref<SortablePart> part);
    void RemoveSortablePart(Ref<SortablePart> part);

    /// Of two at the same height, the one registered later is behind.
    void RefreshSorting();

private:
    struct Ranked {
        float y;
        size_t registration;

        // clang-tidy takes the zero that the defaulted comparison is checked against for a null pointer.
        auto operator<=>(const Ranked&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    void Init() override;
    void HandleLateFrame() override;
    Routine KeepSorting();

    std::vector<Ref<SortablePart>> _sortableParts;
    std::vector<Ranked> _ranking;
    bool _hasNewParts = false;
};

}  // namespace Vorlune::Game
