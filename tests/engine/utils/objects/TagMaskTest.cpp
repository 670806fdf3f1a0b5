/*
 * Checks tag masks read from content text: lookup by tag is exact and case-sensitive, while
 * equality looks at the mask number and ignores the tags.
 */
#include <gtest/gtest.h>

#include "engine/utils/objects/TagMask.h"
#include "platform/content/ContentLibrary.h"
#include "tests/support/TestApp.h"

namespace Pellam {
namespace {

TEST(TagMask, HoldsExactTagsAndComparesByItsNumberAlone) {
    TestApp app;
    // Reads a mask from text through the content reader, so the tests cover both written forms, a
    // plain list and a map with a number.
    auto written = [](const std::string& text) {
        TagMask mask;
        Reader reader(ContentLibrary::Get());
        ReadValue(mask, *Node::Parse(text, "mask"), reader);
        reader.Finish();
        return mask;
    };
    EXPECT_TRUE(written("[Ball, Crate]").Contains("Crate"));
    EXPECT_FALSE(written("[Ball, Crate]").Contains("crate"));
    EXPECT_TRUE(written("{mask: 2, tags: Ball}") == written("{mask: 2, tags: Crate}"));
    EXPECT_TRUE(written("{mask: 2, tags: Ball}") != written("{mask: 4, tags: Ball}"));
}

}  // namespace
}  // namespace Pellam
