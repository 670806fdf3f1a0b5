#include <gtest/gtest.h>

#include "engine/utils/debug/ColorHash.h"

namespace Vorlune::Utils {
namespace {

TEST(ColorHash, TakesItsChannelsFromTheSinesAfterTheSumOfTheCharacters) {
    // The sum is -1; the sines of 0, 1 and 2 are 0, 0.8414|70984807897 and 0.9092|97426825682.
    for (const char* text : {"a", "aб1", "a"}) {
        EXPECT_EQ(ColorHash::GetHashColor(text), (Color{0, 0.70984807897f, 0.97426825682f, 1})) << text;
    }
}

}  // namespace
}  // namespace Vorlune::Utils
