/*
 * Checks the comparisons and combinations of tag collections, with duplicates and empty
 * collections among the operands.
 */
#include <gmock/gmock.h>

#include "engine/utils/tags/TagCollection.h"

namespace Vorlune::Utils {
namespace {

using testing::ElementsAre;

TEST(TagCollection, ComparesAsSetsButCountsDuplicates) {
    const TagCollection ab{"a", "b"};
    const TagCollection aa{"a", "a"};
    EXPECT_TRUE(ab.Contains(TagCollection()));
    EXPECT_FALSE(ab.HasIntersection(TagCollection()));
    EXPECT_TRUE(ab.Equals(TagCollection{"b", "a"}));
    // Equals is not symmetric here: {a, b} holds all the tags of {a, a}, but {a, a} lacks b.
    EXPECT_TRUE(ab.Equals(aa));
    EXPECT_FALSE(aa.Equals(ab));
    EXPECT_THAT(aa.GetUnion(TagCollection{"c", "a"}), ElementsAre("a", "c"));
    EXPECT_THAT(aa.GetIntersection(ab), ElementsAre("a"));
}

}  // namespace
}  // namespace Vorlune::Utils
