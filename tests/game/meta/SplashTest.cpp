/*
 * Runs the splash scene, which shows its logos in turn and then goes on to the scene "Main". The
 * shared text "splash" describes a small version of it, and Shown reads the logo's file name and
 * opacity, the two things most checks rest on. Tests that put files in place ask for an
 * installation of their own and do so before they load the scene. The file name tells which source
 * a logo came from: "cursor.png" is the game's picture, "cursor" the file in the logo folder.
 */
#include <gtest/gtest.h>

#include "engine/common/Cheats.h"
#include "game/Namespaces.h"
#include "platform/app/Scenes.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Files.h"
#include "platform/ui/graphics/Picture.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

// Logo starts fully transparent. Skip is invisible but fills the canvas, so that a click anywhere
// reaches ClickSplash. Its colour is quoted because YAML would otherwise read the zeros as a
// number.
const char* const splash = R"(
    objects:
      - Canvas: {}
        children:
          - {name: Logo, Box: {}, Picture: {color: FFFFFF00}}
          - {name: Skip, Box: {anchor: Fill}, Picture: {color: "00000000"}, Button: {onClick: {on: Splash manager, call: ClickSplash}}}
      - {name: Splash manager, SplashManager: {logo: Logo, textures: [menu/emblem, menu/cursor]}})";

using Showing = std::pair<std::string, float>;

/// What the logo shows, and how strongly.
Showing Shown(const TestApp& app) {
    Ref<Picture> logo = app.Get<Picture>("Logo");
    return {logo->GetSprite()->File().filename().string(), logo->GetColor().a};
}

TEST(Splash, ShowsEachLogoForFiveSecondsAndThenTheTitleScreen) {
    TestApp app(splash);
    app.Frames(1);
    EXPECT_EQ(Shown(app), Showing("emblem.png", 1));
    // The checks fall at about 5.3, 5.8 and 6.1 seconds: the first logo is fading, then gone
    // though its picture is still set, then the second stands at full strength.
    app.Seconds(5.3f);
    EXPECT_LT(Shown(app).second, 1) << "fading";
    app.Seconds(0.5f);
    EXPECT_EQ(Shown(app).first, "emblem.png") << "the screen stays empty for half a second";
    EXPECT_EQ(Shown(app).second, 0);
    app.Seconds(0.3f);
    EXPECT_EQ(Shown(app), Showing("cursor.png", 1));
    app.Seconds(6.2f);
    EXPECT_TRUE(app.RunUntil([] { return Scenes::ActiveName() == "Main"; }, 3));
}

TEST(Splash, AClickSkipsToTheNextLogoAsTheGamesFolderHasIt) {
    TestApp app(TestApp::Options{.files = {{"scenes/Test.yaml", splash}}, .ownInstallation = true});
    // The logo folder lies two levels above the data folder. A file there bears the last part of
    // the texture's name and no extension: "menu/cursor" becomes "cursor".
    std::filesystem::path logos = Application::GetFolders().data.parent_path().parent_path() / "logo";
    // The content is the emblem's, which does not matter, as the checks go by the file's name.
    Files::Copy(QUORVEL_DATA_DIR "/art/menu/emblem.png", logos / "cursor");
    Scenes::Load("Test");
    app.Frames(1);
    TestPlayer(app).Click("Skip");
    app.Seconds(0.6f);
    EXPECT_EQ(Shown(app), Showing("cursor", 1)) << "read again from the edition's own file";
    app.Seconds(6);
    EXPECT_EQ(Scenes::ActiveName(), "Main");
}

/// The reading of the logos' files is stopped by each click that is taken, and some come while a file is on its way.
TEST(Splash, ClicksWhileTheLogosAreReadAgainStopTheReadingSafely) {
    std::string manyLogos = splash;
    // 26 is the length of the text searched for and has to change with it. If the text were not
    // found, replace would throw.
    manyLogos.replace(manyLogos.find("[menu/emblem, menu/cursor]"), 26,
                      "[menu/emblem, menu/cursor, menu/cursor-active, meta/icon-music, meta/icon-guide]");
    TestApp app(TestApp::Options{.files = {{"scenes/Test.yaml", manyLogos}}, .ownInstallation = true});
    std::filesystem::path logos = Application::GetFolders().data.parent_path().parent_path() / "logo";
    for (const char* name : {"cursor", "cursor-active", "icon-music", "icon-guide"}) {
        Files::Copy(QUORVEL_DATA_DIR "/art/menu/emblem.png", logos / name);
    }
    Scenes::Load("Test");
    app.Frames(1);
    TestPlayer player(app);
    player.MoveTo(player.PointOf("Skip"));
    // Uneven gaps, so that some clicks come in the frame after a file was asked for.
    RandomSequence gaps(5);
    for (int click = 0; click < 40; ++click) {
        player.Press();
        player.Release();
        app.Frames(gaps.Range(0, 3));
    }
    // Even after forty clicks the second logo still has to come up in full, read from its own
    // file.
    EXPECT_TRUE(app.RunUntil([&] { return Shown(app) == Showing("cursor", 1); }, 10));
    // Four logos at about six seconds each take some 24 seconds, well within the limit.
    EXPECT_TRUE(app.RunUntil([] { return Scenes::ActiveName() == "Main"; }, 40));
}

TEST(Splash, AMissingLogoFileLeavesThePictureOfTheGame) {
    // Nothing is put into the logo folder here, so the reading after the click finds no file and
    // the picture stays "cursor.png".
    TestApp app(TestApp::Options{.files = {{"scenes/Test.yaml", splash}}, .ownInstallation = true});
    Scenes::Load("Test");
    app.Frames(1);
    TestPlayer(app).Click("Skip");
    app.Seconds(0.6f);
    EXPECT_EQ(Shown(app), Showing("cursor.png", 1));
}

/// The game's data folder as a folder of the test's own, so that a file can be put into it.
void MakeDataFolderOwn() {
    const std::filesystem::path data = Application::GetFolders().data;
    // This takes away a link or an empty folder; it would throw on a folder that still has files
    // in it.
    std::filesystem::remove(data);
    std::filesystem::create_directory(data);
    // The entries are linked, not copied, so the new folder offers the whole game data while a
    // file added to it stays out of the source folder.
    for (const auto& entry : std::filesystem::directory_iterator(QUORVEL_DATA_DIR)) {
        std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
    }
}

TEST(Splash, TheTesterMarkerSwitchesTesterModeOn) {
    // Each round has an app of its own. The unmarked round shows that the mode is off without the
    // file.
    for (bool marked : {false, true}) {
        TestApp app(TestApp::Options{.files = {{"scenes/Test.yaml", splash}}, .ownInstallation = true});
        if (marked) {
            MakeDataFolderOwn();
            Files::Write(Application::GetFolders().data / "QuorvelWantsToCheat", "");
        }
        Scenes::Load("Test");
        EXPECT_EQ(Cheats::Enabled(), marked);
    }
}

}  // namespace
}  // namespace Quorvel
