/*
 * Plays the shipped scenes from the first one through the splash to the title screen, then tests
 * the language panel, the age question and the keys a player might press. Start does the whole
 * walk and is called again after each restart. It answers the questions of a new player unless
 * told not to, so that a test can look at them first.
 */
#include <gmock/gmock.h>

#include "engine/common/Cheats.h"
#include "game/editions/AdvertisingSdk.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/app/Scenes.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

/// The shipped game from its first scene to the title screen, in a user folder of its own.
struct TitleScreen : TestApp {
    // The player member has its initializer, so it is ready before this body runs and Start can
    // click with it.
    explicit TitleScreen(bool answerTheAge = true) { Start(answerTheAge); }

    void Start(bool answerTheAge = true) {
        Scenes::Load("ScreenCheck");
        // A fatal assertion may stand only in a function that returns nothing, so the walk is a
        // method and not part of the constructor. If it fails it leaves Start, and the test itself
        // runs on.
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Splash"; }, 5));
        player.Click("Skip");
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Main"; }, 20));
        Seconds(1.5f);
        // After a restart the age is already known, so the same walk passes this by without
        // typing.
        if (answerTheAge && AgeIsAsked()) {
            player.Click("Age");
            player.Type("34");
            player.Click("Confirm");
            Seconds(0.3f);
        }
        // A new player chooses the difficulty before anything else.
        if (answerTheAge && Find("DifficultyWindow/Root")->ActiveSelf()) {
            player.Click("DifficultyWindow/Root/WindowFrame/Buttons/Apply");
            Seconds(0.3f);
        }
    }

    bool AgeIsAsked() const { return Find("AgePopup/Root")->ActiveInHierarchy(); }

    std::string PlayLabel() const { return Get<Text>("Play/Label")->GetText(); }
    std::string Flag() const { return Get<Picture>("Language button/Flag")->GetSprite()->Name(); }

    TestPlayer player{*this};
};

TEST(TitleScreen, ALanguageChosenByClickingChangesTheTextsAtOnceAndSurvivesARestart) {
    TitleScreen game;
    EXPECT_EQ(game.PlayLabel(), "Play");
    game.player.Click("Language button");
    // The flags come after two other children, so this is flag 3, the German one.
    game.player.ClickAt(Box::Of(game.Find("Languages")->Child(2 + 3)).ScreenRect().Center());
    game.Frames(2);
    EXPECT_EQ(game.PlayLabel(), "Spielen");
    EXPECT_EQ(game.Flag(), "editions/flag-de");
    game.player.Click("Languages/Close");
    EXPECT_FALSE(game.Find("Languages")->ActiveSelf());

    game.Restart();
    game.Start();
    EXPECT_EQ(game.PlayLabel(), "Spielen");
    EXPECT_EQ(game.Flag(), "editions/flag-de");
}

TEST(TitleScreen, TheFirstStartAsksTheAgeAndTheSecondDoesNot) {
    // Leaves the age question open, and with it the choice of difficulty.
    TitleScreen game(false);
    EXPECT_TRUE(game.AgeIsAsked());
    game.player.Click("Age");
    game.player.Type("34");
    game.player.Click("Confirm");
    EXPECT_FALSE(game.AgeIsAsked());
    // The age of 34 lies above the border of 16 from which consent is given.
    EXPECT_TRUE(AdvertisingSdk::GetFlags().consent);

    game.Restart();
    // Start must not answer here, or it would close the very question whose absence is checked.
    game.Start(false);
    EXPECT_FALSE(game.AgeIsAsked());
}

TEST(TitleScreen, AnOrdinaryPlayerCanReachNoCheat) {
    TitleScreen game;
    // The test means something only while cheats are off, so it stops here if they are on.
    ASSERT_FALSE(Vorlune::Common::Cheats::Enabled());
    const float stars = QuorvelPlayerProfile::Active()->GetPersistentResourceCount("Stars");
    // None of these keys may bring up the cheats button, change the number of stars or leave the
    // title screen.
    for (Key key : {Key::P, Key::W, Key::F2, Key::F5, Key::F6}) {
        game.player.PressKey(key);
    }
    EXPECT_FALSE(World::Find("Cheats button"));
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GetPersistentResourceCount("Stars"), stars);
    EXPECT_EQ(Scenes::ActiveName(), "Main");
}

}  // namespace
}  // namespace Quorvel
