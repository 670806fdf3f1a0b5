/*
 * Fills the shared page with equal parts until it refuses one, then checks that they lie apart and
 * that destroying a part returns its space. The target is one shared object, so the test ends by
 * releasing everything it took.
 */
#include <gmock/gmock.h>

#include "platform/render/SharedTarget.h"

namespace Platform {
namespace {

TEST(SharedTarget, PartsDoNotOverlapAndAreFreeAgainOnceGone) {
    SharedTarget& target = SharedTarget::Get();
    std::vector<std::unique_ptr<Texture>> parts;
    while (std::unique_ptr<Texture> part = target.Part({200, 150})) {
        parts.push_back(std::move(part));
    }
    ASSERT_GE(parts.size(), 2u);
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const Vec2Int a = parts[i]->Corner(), b = parts[j]->Corner();
            // Two rectangles are apart if one ends before the other begins on at least one axis;
            // touching edges are allowed.
            EXPECT_TRUE(a.x + 200 <= b.x || b.x + 200 <= a.x || a.y + 150 <= b.y || b.y + 150 <= a.y);
        }
    }
    for (const auto& part : parts) {
        EXPECT_TRUE(glm::all(glm::lessThanEqual(part->Corner() + part->Size(), target.UsedSize())));
    }
    EXPECT_FALSE(target.Part({4096, 16}));  // wider than the page

    // The page was filled until this size no longer fitted, so the new part has to go into the
    // hole.
    const Vec2Int freed = parts[1]->Corner();
    parts.erase(parts.begin() + 1);
    std::unique_ptr<Texture> again = target.Part({200, 150});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Corner(), freed);
    parts.clear();
    again.reset();
    EXPECT_EQ(target.UsedSize(), Vec2Int(0));
}

}  // namespace
}  // namespace Platform
