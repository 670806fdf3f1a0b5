/*
 * Places members in cells of one size, filling each row from the left and the rows from the top
 * down. Unless a column count is set, the natural width asks for one single row, while the height
 * and the placing both take their columns from Shape, so they agree for the same width.
 */
#include "platform/content/Schema.h"
#include "platform/ui/layout/Layout.h"

namespace Platform {

/// Children in cells of one size, in reading order.
class Grid final : public Layout {
public:
    static void Describe(Schema<Grid>& schema) {
        schema.Base<Layout>();
        schema.Field("cell", &Grid::_cell);
        schema.Field("spacing", &Grid::_spacing);
        schema.Field("columns", &Grid::_columns);
    }

    float NaturalWidth() override {
        return Extent({_columns > 0 ? _columns : static_cast<int>(Members().size()), 1}).x + _padding.Total().x;
    }

    float NaturalHeight(float width) override { return Extent(Shape(width)).y + _padding.Total().y; }

    void Arrange(const Rect& rect) override {
        const Vec2Int shape = Shape(rect.Size().x);
        const Rect block = Aligned(Extent(shape), _padding.Inside(rect));
        const Vec2 first(block.min.x, block.max.y - _cell.y);
        int index = 0;
        for (Box* box : Members()) {
            const Vec2 corner = first + Vec2(index % shape.x, -(index / shape.x)) * (_cell + _spacing);
            box->PlaceAt({corner, corner + _cell});
            ++index;
        }
    }

private:
    /// Columns and rows.
    Vec2Int Shape(float width) const {
        // A row has one gap fewer than cells, so one spacing is added first: cells of 100 with
        // spacing 10 in 320 give 330.01 / 110, so 3. The 0.01 keeps rounding from costing a column
        // that fits exactly.
        const float fitting = (width - _padding.Total().x + _spacing.x + 0.01f) / std::max(_cell.x + _spacing.x, 1.0f);
        const int columns = _columns > 0 ? _columns : std::max(1, static_cast<int>(fitting));
        return {columns, (static_cast<int>(Members().size()) + columns - 1) / columns};
    }

    // Without members there are no rows, and the clamp turns the leftover -_spacing into 0.
    Vec2 Extent(Vec2Int shape) const { return glm::max(Vec2(shape) * (_cell + _spacing) - _spacing, Vec2(0)); }

    Vec2 _cell{100};
    Vec2 _spacing;
    int _columns = 0;  // 0: as many as fit
};

REGISTER_CLASS(Grid);

}  // namespace Platform
