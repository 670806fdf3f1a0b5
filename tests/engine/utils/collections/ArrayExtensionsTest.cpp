/*
 * Exercises the array helpers at their edges: ranges beyond the array, duplicates, absent values
 * and random picks. Most calls return a new array, so their results are compared directly;
 * ForceSetValue and Shuffle can also change the array they are given.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/utils/collections/ArrayExtensions.h"

namespace Pellam::ArrayExtensions {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ArrayExtensions, CuttingKeepsWithinTheArray) {
    const vector<int> five{0, 1, 2, 3, 4};
    // Both bounds are inclusive and are pulled into the array: -3 becomes 0, and index 2 is still
    // part of the result.
    EXPECT_THAT(Trim(five, -3, 2), ElementsAre(0, 1, 2));
    EXPECT_THAT(Trim(five, 3, INT_MAX), ElementsAre(3, 4));
    EXPECT_THAT(Trim(five, 3, 1), IsEmpty());
    EXPECT_THAT(TrimFromIndex(five, 5), IsEmpty());
    EXPECT_THAT(Trim(vector<int>(), -1, 0), IsEmpty());
    EXPECT_THAT(RemoveAt(five, 4), ElementsAre(0, 1, 2, 3));
    // Just the first match goes; the second 1 stays.
    EXPECT_THAT(Remove(vector{1, 2, 1}, 1), ElementsAre(2, 1));
    EXPECT_EQ(Remove(five, 9), five);
}

TEST(ArrayExtensions, GrowingLeavesTheArgumentAlone) {
    vector<int> two{1, 2};
    EXPECT_THAT(ConcatUniq(two, {2, 3, 3}), ElementsAre(1, 2, 3));
    EXPECT_THAT(AddUniq(AddUniq(two, 2), 3), ElementsAre(1, 2, 3));
    EXPECT_THAT(ConcatArrays(two, {{2}, {}, {3}}), ElementsAre(1, 2, 2, 3));
    // Index 4 lies beyond two elements, so the returned array grows to five with zeros in the gap,
    // and two stays as it was. An index that exists, as in the next call, is written into the
    // argument itself.
    EXPECT_THAT(ForceSetValue(two, 4, 9), ElementsAre(1, 2, 0, 0, 9));
    ForceSetValue(two, 1, 7);
    EXPECT_THAT(two, ElementsAre(1, 7));
}

TEST(ArrayExtensions, WhatIsAbsentGivesTheDefault) {
    EXPECT_EQ(GetWithDefault(vector{0}, 0, 5), 0);
    // The element exists but holds no value, which counts as absent; the 0 in the line above is a
    // value and is kept.
    EXPECT_EQ(GetWithDefault(vector<std::optional<int>>(1), 0, 5), 5);
    EXPECT_THAT(GetWithIndices(vector{7, 8}, {1, -1, 2, 0}), ElementsAre(8, 0, 0, 7));

    vector<int> none, two{1, 2};
    EXPECT_EQ(MergeToString<int>(nullptr, ", "), "{ null }");
    EXPECT_EQ(MergeToString(&none, ", "), "{ }");
    EXPECT_EQ(MergeToString(&two, ", "), "{ 1, 2 }");
}

TEST(ArrayExtensions, ChanceReachesEveryElementAndEveryOrder) {
    Platform::Random source(1);
    std::set<int> drawn;
    std::set<vector<int>> orders;
    // Three elements have six orders. With a fair shuffle, the chance that 100 rounds miss one of
    // them is below one in ten million.
    for (int i = 0; i < 100; ++i) {
        vector<int> three{1, 2, 3};
        drawn.insert(Random(three));
        Shuffle(three);
        orders.insert(three);
    }
    EXPECT_EQ(drawn.size(), 3);
    EXPECT_EQ(orders.size(), 6);
}

}  // namespace
}  // namespace Pellam::ArrayExtensions
