/*
 * Reads insets from one number for all sides or from a list, where two numbers serve opposite
 * sides alike: [8, 4] leaves 8 left and right, 4 below and above.
 */
#include "platform/ui/layout/Insets.h"

#include "platform/content/Node.h"

namespace Platform {

void Insets::Read(const Node& node, Reader&) {
    if (node.IsScalar()) {
        low = high = Vec2(node.Float());
        return;
    }
    const auto sides = node.Items();
    if (sides.size() != 2 && sides.size() != 4) {
        node.Expected("a number, [sides, ends] or [left, bottom, right, top]");
    }
    low = {sides[0]->Float(), sides[1]->Float()};
    high = sides.size() == 2 ? low : Vec2(sides[2]->Float(), sides[3]->Float());
}

}  // namespace Platform
