/*
 * Drives the cheats as a player would, through the panel's buttons and the keyboard, and checks
 * both what they do and who can reach them. Device starts a game as a listed or unlisted tester,
 * opens scenes and runs cheats by title. Being listed brings the button and panel, whereas the
 * cheat keys also need cheats to be enabled. Effects are read back from the player profile, the
 * level, the preferences and the files on disk.
 */
#include <gmock/gmock.h>

#include "engine/common/Cheats.h"
#include "engine/common/profiles/ProfileManager.h"
#include "engine/game/level/Level.h"
#include "engine/game/level/LevelEvent.h"
#include "game/editions/TestersFeatures.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/jigsaw/PuzzleCheat.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

// Shared by Map and Main. Piece starts inactive and post-processing starts on, so a key that
// changes either leaves a visible difference.
constexpr const char* keys = R"(
    objects:
      - {name: Camera, Camera: {postProcessing: true}}
      - {use: KeyCheats, with: {pieces: [Piece]}}
      - {name: Piece, active: false}
      - {use: CheatsCanvas})";

/// A device that is on the testers' list, or not, from the start of the game.
struct Device : TestApp {
    // The order matters: the base class sets up the app, the testers' list is written to its data
    // folder, and then Start, which holds TestersFeatures, is loaded. Written after the load, the
    // list could come too late to be read.
    explicit Device(bool listed)
        : TestApp(Options{
              .files = {{"scenes/Start.yaml", "objects: [{TestersFeatures: {}}]"},
                        {"scenes/Map.yaml", keys},
                        {"scenes/Main.yaml", keys},
                        {"scenes/LEVEL 3.yaml",
                         "objects: [{use: CheatsCanvas}]\nuse: SimLevel\nwith: {resources: {Wood: 5, Food: 1}}"}}}) {
        if (listed) {
            // The doubled braces are how fmt writes single ones; the device's own identifier goes
            // into the remaining pair.
            Files::Write(Application::GetFolders().persistentData / "remote-config.json",
                         fmt::format(R"({{"Testers": [{{"DeviceID": "{}"}}]}})", TestersFeatures::DeviceIdentifier()));
        }
        Scenes::Load("Start");
        Frames(5);
    }

    void Open(const char* scene) {
        Scenes::Load(scene);
        Frames(1);
    }

    /// The cheats that the panel shows.
    std::vector<std::string> Listed() {
        std::vector<std::string> titles;
        for (const Ref<SceneObject>& view : Find("Panel/Frame/Body")->Children()) {
            // The body keeps a view for cheats that do not belong to the current scene too, merely
            // inactive, so these have to be skipped.
            if (view->ActiveSelf()) {
                titles.push_back(view->FindChild("Run/Label")->Get<Text>()->GetText());
            }
        }
        return titles;
    }

    void Run(std::string_view title) {
        TestPlayer player(*this);
        // The button is hidden while the panel is open, so it is clicked just when the panel is
        // closed. This lets a test run several cheats in a row.
        if (!Find("Panel")->ActiveSelf()) {
            player.Click("Cheats button");
        }
        for (const Ref<SceneObject>& view : Find("Panel/Frame/Body")->Children()) {
            if (view->ActiveSelf() && view->FindChild("Run/Label")->Get<Text>()->GetText() == title) {
                // The views share the child name Run, so the click goes to the centre of the
                // matching view's own box instead of by name.
                player.ClickAt(Box::Of(*view->FindChild("Run")).ScreenRect().Center());
                Frames(1);
                return;
            }
        }
        // Marks the test as failed but lets it carry on, so a missing title shows up beside the
        // later expectations.
        ADD_FAILURE() << title << " is not listed";
    }

    // Dereferences the active profile directly, so one has to exist when this is called.
    static QuorvelPlayerProfile& Player() { return *QuorvelPlayerProfile::Active(); }
};

TEST(Cheats, ThePanelShowsTheCheatsOfTheSceneInView) {
    Device device(true);
    device.Open("Map");
    TestPlayer player(device);
    player.Click("Cheats button");
    EXPECT_FALSE(device.Find("Cheats button")->ActiveSelf());
    EXPECT_THAT(device.Listed(),
                testing::ElementsAre("Delete Preferences", "Delete profile data", "Unlock all lvls", "Unlock +1 lvl"));
    device.Open("LEVEL 3");
    EXPECT_THAT(device.Listed(), testing::ElementsAre("Complete lvl", "Get resources"));
    // Four cheats for the map and two for the level: the views of both scenes are there, and the
    // listing shows those that are active.
    EXPECT_EQ(device.Find("Panel/Frame/Body")->ChildCount(), 6);
    // Map and LEVEL 3 both bring a CheatsCanvas, so without a check for duplicates there would be
    // two after the second load.
    EXPECT_THAT(World::FindAll<Canvas>(), testing::SizeIs(1)) << "the cheats' canvas stays, once";

    device.Run("Get resources");
    // The level starts with 5 wood and 1 food, and the cheat adds 10 to both.
    EXPECT_EQ(World::Find<Level>()->GetResourceCount(ContentLibrary::Load<Resource>("Wood")), 15);
    EXPECT_EQ(World::Find<Level>()->GetResourceCount(ContentLibrary::Load<Resource>("Food")), 11);
    // Has to exist before the cheat runs, as it is there to catch the event sent during the run.
    EventRecorder<LevelEvent> announced;
    device.Run("Complete lvl");
    EXPECT_EQ(announced.Take(), "LevelComplete");

    player.Click("Close");
    EXPECT_TRUE(device.Find("Cheats button")->ActiveSelf());
    EXPECT_FALSE(device.Find("Panel")->ActiveSelf());
}

TEST(Cheats, TheUnlockingCheatsCompleteLevelsWithThreeStars) {
    Device device(true);
    device.Open("Map");
    // Level 1 is finished by hand with one star, so that a cheat which overwrote earlier results
    // would show up as three.
    device.Player().GetLevelResult("Level 1").SetComplete(true);
    device.Player().GetLevelResult("Level 1").SetStarsCount(1);
    // The first run completes Level 2 and the second Level 3; Level 4 must still be open.
    device.Run("Unlock +1 lvl");
    device.Run("Unlock +1 lvl");
    auto stars = [&](const char* level) { return device.Player().GetLevelResult(level).StarsCount(); };
    EXPECT_EQ(stars("Level 1"), 1);
    EXPECT_EQ(stars("Level 2"), 3);
    EXPECT_EQ(stars("Level 3"), 3);
    EXPECT_FALSE(device.Player().GetLevelResult("Level 4").Complete());
    device.Run("Unlock all lvls");
    EXPECT_EQ(device.Player().GetLevelResults(3).size(), 49);
    // Unlocking everything also leaves the player's own result alone: Level 1 keeps its single
    // star.
    EXPECT_EQ(stars("Level 1"), 1);
}

TEST(Cheats, AFreshPlayerTakesOverAndTheOldOneGoes) {
    Device device(true);
    device.Open("Main");
    device.Player();
    Ref<ProfileManager> profiles = ProfileManager::Instance();
    device.Run("Delete profile data");
    EXPECT_EQ(profiles->ActiveProfileName(), "") << "a player without a name is kept";
    for (int number = 1; number < 100; ++number) {
        const std::string old = "Player" + std::to_string(number);
        // An assertion that ends the test, because with the rename refused the checks below would
        // look for a name that no profile had.
        ASSERT_TRUE(profiles->RenameActiveProfile(old));
        QuorvelPlayerProfile::Save();
        device.Run("Delete profile data");
        // The fresh player must not come back under the deleted name. The three checks together
        // show that the old profile is gone and that the new one is active and on the list.
        EXPECT_NE(profiles->ActiveProfileName(), old);
        EXPECT_THAT(profiles->GetProfileNames(), testing::Not(testing::Contains(old)));
        EXPECT_THAT(profiles->GetProfileNames(), testing::Contains(profiles->ActiveProfileName()));
    }
    Preferences::SetInt("kept", 1);
    device.Run("Delete Preferences");
    EXPECT_FALSE(Preferences::HasKey("kept"));
}

TEST(Cheats, AnOrdinaryPlayerCanReachNoCheat) {
    // Cheats are not enabled in either round, so the keys must do nothing even for a listed
    // tester, who gets just the button.
    for (bool listed : {false, true}) {
        Device device(listed);
        device.Open("Map");
        // The fraction makes any change visible, including one that merely rounds the count.
        device.Player().SavePersistentResourceCount("Stars", 7.9f);
        TestPlayer player(device);
        for (Key key : {Key::P, Key::W, Key::F2, Key::F5, Key::F6, Key::F11}) {
            player.PressKey(key);
        }
        EXPECT_EQ(static_cast<bool>(World::Find("Cheats button")), listed);
        EXPECT_FLOAT_EQ(device.Player().GetPersistentResourceCount("Stars"), 7.9f);
        EXPECT_FALSE(PuzzleCheat::Enabled());
        EXPECT_FALSE(device.Find("Piece")->ActiveSelf());
        EXPECT_FALSE(Files::Exists(Application::GetFolders().persistentData / "Screenshots"));
        // F11 is the exception among these keys: it switches off the post-processing that the
        // scene turned on.
        EXPECT_FALSE(device.Get<Camera>("Camera")->PostProcessing()) << "F11 works for everyone";
    }
}

TEST(Cheats, TheKeysHelpATester) {
    Device device(true);
    // The one step in the setup that the previous test lacks; with it, the same keys take effect.
    Cheats::SetEnabled(true);
    device.Open("Map");
    device.Player().SavePersistentResourceCount("Stars", 7.9f);
    TestPlayer player(device);
    player.PressKey(Key::P);
    // The cheat drops the fraction before adding: 7.9 becomes 7, and 7 + 100 is 107. ExtraStars
    // starts from nothing and ends at 100.
    EXPECT_FLOAT_EQ(device.Player().GetPersistentResourceCount("Stars"), 107);
    EXPECT_FLOAT_EQ(device.Player().GetPersistentResourceCount("ExtraStars"), 100);
    EventRecorder<LevelEvent> announced;
    player.PressKey(Key::W);
    EXPECT_EQ(announced.Take(), "LevelComplete");
    player.PressKey(Key::F2);
    EXPECT_TRUE(PuzzleCheat::Enabled());
    EXPECT_TRUE(device.Find("Piece")->ActiveSelf());

    Ref<Canvas> cheats = World::Find("CheatsCanvas")->Get<Canvas>();
    player.PressKey(Key::F5);
    device.Frames(1);
    EXPECT_TRUE(Files::Exists(Application::GetFolders().persistentData / "Screenshots/Map_1920x1080.png"));
    // The cheats' canvas must be enabled again once the picture has been taken.
    EXPECT_TRUE(cheats->Enabled());
    {
        // Writing fails while this object lives, and the frame is run inside the block so that the
        // screenshot meets the failure. The canvas has to come back on this path too.
        Files::StepFailures fullDisk([](std::string_view step, const auto&) { return step == "write"; });
        player.PressKey(Key::F5);
        device.Frames(1);
    }
    EXPECT_TRUE(cheats->Enabled()) << "back after a failed write";
    // F6 switches the canvas off, and unlike F5 it leaves it off.
    player.PressKey(Key::F6);
    EXPECT_FALSE(cheats->Enabled());
}

}  // namespace
}  // namespace Quorvel
