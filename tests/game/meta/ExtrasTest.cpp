/*
 * Runs the wallpaper and soundtrack windows as a player would, by clicking their buttons, and
 * checks what is shown, what plays and which files are copied. `Extras` writes real pictures to
 * disk before it loads the stage, and its tests tell the pictures apart by size. Copies are
 * compared byte for byte with their sources under the documents folder. The soundtrack tests need
 * no pictures and use a plain `TestApp`. The last test clicks about the title screen at random.
 */
#include <gmock/gmock.h>

#include "engine/common/audio/AudioManager.h"
#include "game/meta/extras/Soundtracks.h"
#include "game/meta/extras/Wallpapers.h"
#include "platform/app/Application.h"
#include "platform/app/Scenes.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Random.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

using std::filesystem::path;
using testing::ElementsAre;
using testing::HasSubstr;

/// The extras over a "Wallpapers" folder of the test's own, which holds `pictures` by name and size.
struct Extras : TestApp {
    // The text file does two jobs: looking it up gives the folder to write the pictures to, and it
    // is itself a file that must not be taken for a wallpaper.
    explicit Extras(const std::map<std::string, Vec2Int>& pictures)
        : TestApp({.files = {{"scenes/Test.yaml", "use: ExtrasStage"}, {"Wallpapers/notes.txt", "not a picture"}}}) {
        const path folder = ContentLibrary::Get().FindFile("Wallpapers/notes.txt")->parent_path();
        for (const auto& [name, size] : pictures) {
            const Image image(size, {200, 150, 90, 255});
            Files::Write(folder / name,
                         name.ends_with("jpg") ? ImageFile::EncodeJpeg(image) : ImageFile::EncodePng(image));
        }
        // Loaded only now, when the pictures are on disk for the window to find.
        Scenes::Load("Test");
        Seconds(0.5f);
    }

    void Open(std::string_view button) {
        player.Click(button);
        Seconds(0.3f);
    }

    // A size of 0 stands for no picture, so an empty window can be checked without touching a null
    // sprite.
    Vec2 Shown() const {
        Ref<Sprite> sprite = Get<Picture>("WallpaperImage")->GetSprite();
        return sprite ? sprite->Size() : Vec2(0);
    }

    static path Target() { return Application::GetFolders().documents / "Quorvel"; }

    TestPlayer player{*this};
};

// Only a.png and b.PNG count, so an ending in capitals is accepted and the JPEG is not. From a,
// Previous wraps round to b, and the three Next clicks give a, b, a. The size 20 by 40 never turns
// up.
TEST(Wallpapers, ArePngFilesLeafedThroughInARing) {
    Extras extras({{"a.png", {40, 20}}, {"b.PNG", {30, 30}}, {"c.jpg", {20, 40}}});
    EXPECT_EQ(extras.Get<Wallpapers>("Wallpapers")->Names().size(), 2);
    extras.Open("OpenWallpapers");
    std::vector<Vec2> seen{extras.Shown()};
    for (std::string_view arrow : {"PreviousWallpaper", "NextWallpaper", "NextWallpaper", "NextWallpaper"}) {
        extras.player.Click(arrow);
        seen.push_back(extras.Shown());
    }
    EXPECT_THAT(seen, ElementsAre(Vec2(40, 20), Vec2(30, 30), Vec2(40, 20), Vec2(30, 30), Vec2(40, 20)));
}

TEST(Wallpapers, TheShownOneIsCopiedIntoTheDocumentsAfterAQuestion) {
    Extras extras({{"a.png", {40, 20}}, {"b.png", {30, 30}}});
    extras.Open("OpenWallpapers");
    // Moves on to b.png, so the test would notice if the first picture were copied instead of the
    // one shown.
    extras.player.Click("NextWallpaper");
    extras.Open("SaveWallpaper");
    EXPECT_THAT(extras.Get<Text>("WallpaperCopy text")->GetText(),
                HasSubstr("copied to the folder:\n" + Extras::Target().string()));
    extras.Open("WallpaperCopy ok");
    const path folder = ContentLibrary::Get().FindFile("Wallpapers/b.png")->parent_path();
    EXPECT_EQ(Files::Read(Extras::Target() / "b.png"), Files::Read(folder / "b.png"));
    EXPECT_FALSE(extras.Find("WallpaperCopy/Root")->ActiveSelf());
    EXPECT_TRUE(extras.Find("Wallpapers/Window/Root")->ActiveSelf());
}

TEST(Wallpapers, ACopyThatFailsSaysSoAndLeavesNothingBehind) {
    Extras extras({{"a.png", {40, 20}}});
    // Each round makes another step of the copy fail. The target folder has to be empty after
    // each, so a half-written file may not stay behind either.
    for (std::string_view step : {"create", "write", "rename"}) {
        extras.Open("OpenWallpapers");
        extras.Open("SaveWallpaper");
        {
            // Lives only in this inner block, so the failures are confined to the copy itself.
            Files::StepFailures fail([step](std::string_view at, const path&) { return at == step; });
            extras.Open("WallpaperCopy ok");
        }
        EXPECT_THAT(extras.Get<Text>("WallpaperCopy text")->GetText(), HasSubstr("could not be made")) << step;
        EXPECT_TRUE(extras.Find("WallpaperCopy failed")->ActiveSelf());
        EXPECT_FALSE(extras.Find("WallpaperCopy ask")->ActiveSelf());
        EXPECT_THAT(Files::List(Extras::Target()), testing::IsEmpty()) << step;
        extras.Open("WallpaperCopy close");
        EXPECT_FALSE(extras.Find("WallpaperCopy/Root")->ActiveSelf());
        extras.Open("CloseWallpapers");
    }
    EXPECT_THAT(extras.LogLines(), testing::Contains(HasSubstr("cannot rename")));
}

// The only file with a picture is a JPEG, which leaves the list empty. Next and Save must then do
// nothing, and no question may come up.
TEST(Wallpapers, AnEmptyFolderShowsAnEmptyWindow) {
    Extras extras({{"c.jpg", {20, 40}}});
    extras.Open("OpenWallpapers");
    extras.player.Click("NextWallpaper");
    extras.Open("SaveWallpaper");
    EXPECT_EQ(extras.Shown(), Vec2(0));
    EXPECT_FALSE(extras.Find("WallpaperCopy/Root")->ActiveSelf());
}

TEST(Soundtracks, ATrackPlaysInPlaceOfTheMenuMusicUntilItsButtonIsPressedAgain) {
    TestApp app("use: ExtrasStage");
    TestPlayer player(app);
    app.Seconds(1);
    const auto music = [] { return AudioManager::Instance()->Owner().Get<AudioSource>()->Clip()->Name(); };
    const auto look = [&app](int track) {
        return app.Get<Picture>(fmt::format("PlayTrack {}", track))->GetSprite()->Name();
    };
    ASSERT_EQ(music(), "music/level-forest");
    player.Click("OpenSoundtracks");
    app.Seconds(0.3f);
    player.Click("PlayTrack 2");
    // Gives the change from one piece to the next time to finish before the clip's name is read.
    app.Seconds(3);
    EXPECT_EQ(music(), "music/harvest-jig");
    EXPECT_EQ(std::tuple(look(1), look(2)), std::tuple("meta/play", "meta/pause"));
    player.Click("PlayTrack 3");
    app.Seconds(3);
    EXPECT_EQ(music(), "music/starlit-pines");
    EXPECT_EQ(std::tuple(look(2), look(3)), std::tuple("meta/play", "meta/pause"));
    player.Click("PlayTrack 3");
    app.Seconds(3);
    EXPECT_EQ(music(), "music/level-forest");
    EXPECT_EQ(look(3), "meta/play");

    // Closing the window ends a track as well, without a second press of its button.
    // `CurrentPlaying` is -1 when none plays.
    player.Click("PlayTrack 1");
    player.Click("CloseSoundtracks");
    app.Seconds(3);
    EXPECT_EQ(music(), "music/level-forest");
    EXPECT_EQ(app.Get<Soundtracks>("Soundtracks")->CurrentPlaying(), -1);
    EXPECT_EQ(look(1), "meta/play");
}

TEST(Soundtracks, ATrackIsCopiedFromTheSoundtrackFolder) {
    TestApp app("use: ExtrasStage");
    TestPlayer player(app);
    app.Frames(2);
    player.Click("OpenSoundtracks");
    app.Seconds(0.3f);
    player.Click("SaveTrack 3");
    app.Seconds(0.3f);
    player.Click("TrackCopy ok");
    app.Seconds(0.3f);
    const path copy = Application::GetFolders().documents / "Quorvel/starlit-pines.ogg";
    EXPECT_EQ(Files::Read(copy), Files::Read(Application::GetFolders().data / "Soundtrack/starlit-pines.ogg"));
}

// Windows over windows, copies, tracks and pages in any order: none may fault or leave the title screen stuck.
TEST(Extras, ARestlessPlayerOnTheTitleScreen) {
    TestApp app;
    TestPlayer player(app);
    // The fixed seed makes each run click the same way, so a failure can be repeated.
    RandomSequence whim(7);
    Scenes::Load("Main");
    app.Seconds(1);
    for (int click = 0; click < 400; ++click) {
        // Gathered afresh for each click, because windows open and close in between and the set of
        // buttons changes.
        std::vector<Vec2> targets;
        for (const Ref<Button>& button : World::FindAll<Button>()) {
            // These two would lead away from the title screen, where the test has to end.
            if (button->Owner().Name() != "Quit" && button->Owner().Name() != "Play") {
                targets.push_back(Box::Of(button->Owner()).ScreenRect().Center());
            }
        }
        // The upper end of the range must be left out, since an index equal to the size would lie
        // past the last target.
        player.ClickAt(targets[whim.Range(0, static_cast<int>(targets.size()))]);
        app.Frames(whim.Range(1, 15));
    }
    // Closes what is open one window at a time. The limit of 20 tries turns a window that will not
    // close into a failed check rather than an endless loop.
    for (int tries = 0; Window::CurrentWindow() && tries < 20; ++tries) {
        Window::CurrentWindow()->Close();
        app.Seconds(0.3f);
    }
    EXPECT_FALSE(Window::CurrentWindow());
    EXPECT_EQ(Scenes::ActiveName(), "Main");
}

}  // namespace
}  // namespace Quorvel
