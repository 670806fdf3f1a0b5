#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/Namespaces.h"

namespace Vorlune::Game {

/// Where something touches the navigation graph: for each of its edges, positions from 0 at the edge's first vertex
/// to 1 at its second. A search runs from one table to another.
class EdgePositionTable {
public:
    static constexpr float none = -1;

    /// Ascending; a single position stands second, after `none`.
    using Positions = std::array<float, 2>;

    struct Entry {
        int edge;
        Positions positions;
    };

    std::span<const Entry> Entries() const { return _entries; }

    /// Null for an edge that it does not touch.
    const Positions* Find(int edge) const {
        for (const Entry& entry : _entries) {
            if (entry.edge == edge) {
                return &entry.positions;
            }
        }
        return nullptr;
    }

    void Add(int edge, Positions positions) { _entries.push_back({edge, positions}); }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Vorlune::Game
