/*
 * Lays members out in one line, as a row or a column. Both first measure their members for a given
 * outer width, then share out spare room among those that grow, and then walk along the line
 * placing boxes. Widths are settled before heights, because a box's height is asked for at its
 * final width. Natural sizes and placing use the same measuring, so a box gets the room that it
 * asked for.
 */
#include "platform/content/Schema.h"
#include "platform/ui/layout/Layout.h"

namespace Platform {

/// What rows and columns share: members in one line, of which those that `grow` take up the spare room or give up
/// what is lacking. Members without a size of their own stretch across the line when its `align` or their anchor does.
class LineLayout : public Layout {
public:
    static void Describe(Schema<LineLayout>& schema) {
        schema.Base<Layout>();
        schema.Field("spacing", &LineLayout::_spacing);
    }

protected:
    struct Member {
        Box* box;
        Vec2 size;
    };

    float Length(std::span<const Member> members, int axis) const {
        // The size is unsigned, so an empty line has to be caught before 1 is taken off.
        float length = members.empty() ? 0 : _spacing * (members.size() - 1);
        for (const Member& member : members) {
            length += member.size[axis];
        }
        return length;
    }

    static float Thickest(std::span<const Member> members, int axis) {
        float thickest = 0;
        for (const Member& member : members) {
            thickest = std::max(thickest, member.size[axis]);
        }
        return thickest;
    }

    // Spare room is split by Grow, whatever the sizes: in a room of 300, members of 100 and 50
    // with spacing 10 leave 140, which Grow 1 and 3 split into 35 and 105, giving 135 and 155. A
    // negative spare shrinks them the same way, but not below 0, so the line can still be longer
    // than the room. If no member grows, nothing is divided by shares.
    void ShareOut(float room, std::span<Member> members, int axis) const {
        const float spare = room - Length(members, axis);
        float shares = 0;
        for (const Member& member : members) {
            shares += member.box->Grow();
        }
        for (Member& member : members) {
            if (member.box->Grow() > 0) {
                member.size[axis] = std::max(0.0f, member.size[axis] + spare * member.box->Grow() / shares);
            }
        }
    }

    bool Stretches(const Box& box, int axis) const { return SharesOf(_align).Size()[axis] > 0 || box.Stretches(axis); }

    float _spacing = 0;
};

/// Children from left to right.
class Row final : public LineLayout {
public:
    float NaturalWidth() override { return Length(Unsqueezed(), 0) + _padding.Total().x; }
    float NaturalHeight(float width) override { return Thickest(Measure(width), 1) + _padding.Total().y; }

    void Arrange(const Rect& rect) override {
        const Rect room = _padding.Inside(rect);
        const std::vector<Member> members = Measure(rect.Size().x);
        float left = Aligned({Length(members, 0), 0}, room).min.x;
        // Box and size are copies here, so stretching a member changes what is placed and not the
        // measured list.
        for (auto [box, size] : members) {
            if (Stretches(*box, 1) && !box->HasHeight()) {
                size.y = room.Size().y;
            }
            const Vec2 corner(left, Aligned(size, room).min.y);
            box->PlaceAt({corner, corner + size});
            left += size.x + _spacing;
        }
    }

private:
    // Heights stay 0 here, since they depend on widths that ShareOut may still change.
    std::vector<Member> Unsqueezed() const {
        std::vector<Member> members;
        for (Box* box : Members()) {
            members.push_back({box, {box->PreferredWidth(), 0}});
        }
        return members;
    }

    std::vector<Member> Measure(float width) const {
        std::vector<Member> members = Unsqueezed();
        ShareOut(width - _padding.Total().x, members, 0);
        for (auto& [box, size] : members) {
            size.y = box->PreferredHeight(size.x);
        }
        return members;
    }
};

/// Children from top to bottom. None that fits its content gets wider than the column: a text wraps instead.
class Column final : public LineLayout {
public:
    float NaturalWidth() override {
        float widest = 0;
        for (Box* box : Members()) {
            widest = std::max(widest, box->PreferredWidth());
        }
        return widest + _padding.Total().x;
    }

    float NaturalHeight(float width) override { return Length(Measure(width), 1) + _padding.Total().y; }

    void Arrange(const Rect& rect) override {
        const Rect room = _padding.Inside(rect);
        std::vector<Member> members = Measure(rect.Size().x);
        // Only here is the column's real height known, so growing happens now and plays no part in
        // NaturalHeight.
        ShareOut(room.Size().y, members, 1);
        // The y axis points up: the walk starts at the block's upper edge and goes down.
        float top = Aligned({0, Length(members, 1)}, room).max.y;
        for (auto [box, size] : members) {
            const Vec2 corner(Aligned(size, room).min.x, top - size.y);
            box->PlaceAt({corner, corner + size});
            top -= size.y + _spacing;
        }
    }

private:
    std::vector<Member> Measure(float outerWidth) const {
        const float room = std::max(0.0f, outerWidth - _padding.Total().x);
        std::vector<Member> members;
        for (Box* box : Members()) {
            float width = box->PreferredWidth();
            // A box with a width of its own keeps it, even beyond the room. Another that prefers
            // 400 in a room of 300 gets 300, and is then asked for its height at 300.
            if (!box->HasWidth() && (Stretches(*box, 0) || width > room)) {
                width = room;
            }
            members.push_back({box, {width, box->PreferredHeight(width)}});
        }
        return members;
    }
};

REGISTER_CLASS(Row);
REGISTER_CLASS(Column);

}  // namespace Platform
