/*
 * Opens the map with a chosen number of completed levels and checks when the window asks for a
 * rating and what its buttons open. The progress is put into the profile before the map loads,
 * because the question depends on it. An answer is saved in the preferences and silences the
 * question even after a restart.
 */
#include <gmock/gmock.h>

#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/app/Scenes.h"
#include "platform/storage/Preferences.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

constexpr const char* map = "objects: [{use: RateUsWindow}]";

/// The map, opened by a player who has completed the levels up to `last`.
struct MapAfter : TestApp {
    explicit MapAfter(int last) : TestApp(TestApp::Options{.files = {{"scenes/Map.yaml", map}}}) {
        for (int level = 1; level <= last; ++level) {
            QuorvelPlayerProfile::Active()->GetLevelResult("Level " + std::to_string(level)).SetComplete(true);
        }
        // The bonus level must not count. With 4 levels done it would make a fifth and bring up
        // the question, which the first case forbids.
        QuorvelPlayerProfile::Active()->GetLevelResult("Level bonus 9").SetComplete(true);
        Scenes::Load("Map");
        Frames(1);
    }

    bool Asks() { return Find("Rate us/Root")->ActiveInHierarchy(); }
};

TEST(RateUs, AsksOnReachingTheSixthAndTheFourteenthLevelUntilAnswered) {
    // The question belongs to one point of progress, not to everything past it: 5 completed levels
    // ask and 6 do not, 13 ask and 14 do not.
    for (auto [last, asks] : {std::pair{4, false}, {5, true}, {6, false}, {13, true}, {14, false}}) {
        MapAfter game(last);
        EXPECT_EQ(game.Asks(), asks) << last;
    }
    // Closing the window or sending no text counts as an answer just as rating does.
    for (const char* answer : {"Rate", "Send", "Close"}) {
        MapAfter game(5);
        Scenes::Load("Map");
        EXPECT_TRUE(game.Asks()) << "again, while unanswered";
        TestPlayer(game).Click(answer);
        EXPECT_FALSE(game.Asks());
        EXPECT_EQ(Preferences::GetString("RateUsSanded"), "True");
        game.Restart();
        Scenes::Load("Map");
        EXPECT_FALSE(game.Asks()) << answer;
    }
}

TEST(RateUs, OpensTheStoreOrAMailWithTheFeedbackEscaped) {
    {
        MapAfter game(5);
        TestPlayer player(game);
        player.Click("Feedback");
        player.Type("Nice & quick, 10/10 + more? \xC3\xA9t\xC3\xA9\n(yes)");
        player.Click("Send");
        // Escapes use lower-case hexadecimal and work byte by byte, so an accented letter of two
        // bytes becomes %c3%a9 and the line break %0a. The brackets stay as they are.
        EXPECT_THAT(
            game.screen.openedAddresses,
            testing::ElementsAre("mailto:support@example.org?subject=Quorvel&body=Nice%20%26%20quick%2c%2010%2f10"
                                 "%20%2b%20more%3f%20%c3%a9t%c3%a9%0a(yes)"));
    }
    MapAfter game(13);
    TestPlayer(game).Click("Rate");
    EXPECT_THAT(game.screen.openedAddresses,
                testing::ElementsAre("https://play.example.org/store/apps/details?id=org.example.quorvel"));
}

}  // namespace
}  // namespace Quorvel
