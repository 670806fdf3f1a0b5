/*
 * Reads the length of an Ogg sound from complete data and expects no length from any shorter
 * prefix, the empty one included.
 */
#include <gtest/gtest.h>

#include "platform/audio/Ogg.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

TEST(Ogg, OnlyAWholeFileHasALength) {
    std::string beep = Files::Read(QUORVEL_FIXTURES_DIR "/audio/beep.ogg");
    EXPECT_EQ(OggSeconds(beep), 0.5f);
    for (size_t length = 0; length < beep.size(); ++length) {
        EXPECT_EQ(OggSeconds(beep.substr(0, length)), std::nullopt) << length;
    }
}

}  // namespace
}  // namespace Platform
