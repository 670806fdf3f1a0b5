#pragma once

#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace Platform {

/// One texture that many small cameras draw into, each to a part of its own, so that all of them are drawn in a
/// single pass: a software device pays dearly for each pass, whatever it draws.
class SharedTarget {
public:
    static SharedTarget& Get();

    /// A free part of this size, or null when none is left. The part is free again once it is gone.
    std::unique_ptr<Texture> Part(Vec2Int size);

    Texture& Page() { return _page; }

    /// From the bottom left corner of the page, so much as holds every part in use: only that is drawn.
    Vec2Int UsedSize() const;

private:
    class OwnedPart;

    static constexpr Vec2Int pageSize{1024, 512};
    static constexpr int cell = 32;  // pixels; parts are given in whole cells
    static constexpr Vec2Int cells = pageSize / cell;

    bool IsFree(Vec2Int corner, Vec2Int extent) const;
    void Mark(Vec2Int corner, Vec2Int extent, bool taken);

    Texture _page{pageSize};
    std::vector<bool> _taken = std::vector<bool>(cells.x * cells.y);
};

}  // namespace Platform
