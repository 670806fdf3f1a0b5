/*
 * Hands out parts of one page as textures, with a grid of cells to tell which places are taken.
 * Part takes the first free block, row by row from the corner cell; the object it returns marks
 * those cells when it is made and clears them when it is destroyed, so holding it is what reserves
 * the place.
 */
#include "platform/render/SharedTarget.h"

namespace Platform {

/// A part that gives its cells back when it goes.
class SharedTarget::OwnedPart final : public Texture {
public:
    OwnedPart(SharedTarget& owner, Vec2Int cornerCell, Vec2Int extent, Vec2Int size)
        : Texture(owner._page, cornerCell * cell, size), _owner(owner), _cornerCell(cornerCell), _extent(extent) {
        _owner.Mark(_cornerCell, _extent, true);
    }
    ~OwnedPart() override { _owner.Mark(_cornerCell, _extent, false); }

private:
    // Written to by the destructor, so the target must outlive its parts.
    SharedTarget& _owner;
    Vec2Int _cornerCell;
    Vec2Int _extent;  // cells
};

SharedTarget& SharedTarget::Get() {
    static SharedTarget target;
    return target;
}

std::unique_ptr<Texture> SharedTarget::Part(Vec2Int size) {
    // Rounds up to whole cells: 100 x 32 pixels take 4 x 1. A size beyond the page never enters
    // the loops and gets null.
    const Vec2Int extent = (size + cell - 1) / cell;
    for (int y = 0; y + extent.y <= cells.y; ++y) {
        for (int x = 0; x + extent.x <= cells.x; ++x) {
            if (IsFree({x, y}, extent)) {
                return std::make_unique<OwnedPart>(*this, Vec2Int(x, y), extent, size);
            }
        }
    }
    return nullptr;
}

Vec2Int SharedTarget::UsedSize() const {
    Vec2Int used(0);
    for (int i = 0; i < std::ssize(_taken); ++i) {
        if (_taken[i]) {
            // Adding 1 turns a cell's index into its far edge: with 32 cells to a row, entry 33 is
            // cell (1, 1), which needs 64 x 64 pixels.
            used = glm::max(used, Vec2Int(i % cells.x, i / cells.x) + 1);
        }
    }
    return used * cell;
}

bool SharedTarget::IsFree(Vec2Int corner, Vec2Int extent) const {
    for (int y = corner.y; y < corner.y + extent.y; ++y) {
        for (int x = corner.x; x < corner.x + extent.x; ++x) {
            if (_taken[y * cells.x + x]) {
                return false;
            }
        }
    }
    return true;
}

void SharedTarget::Mark(Vec2Int corner, Vec2Int extent, bool taken) {
    for (int y = corner.y; y < corner.y + extent.y; ++y) {
        for (int x = corner.x; x < corner.x + extent.x; ++x) {
            _taken[y * cells.x + x] = taken;
        }
    }
}

}  // namespace Platform
