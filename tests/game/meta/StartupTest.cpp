/*
 * Starts the game at "ScreenCheck" and goes through the splash to the title screen, then checks
 * players, difficulty, options and how damaged or unwritable files are handled. GameRun does the
 * walking: Start, ToTitle, then Choose, which a first start needs because it asks for the
 * difficulty. Restart begins the game again over the same user folder, so a test can quit, read or
 * spoil the files there, and see what the next start makes of them. Files are spoiled after Quit,
 * so that the game's last save cannot write over the damage. Most steps let some time pass after a
 * click, because windows take a moment to open and close.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/common/profiles/ProfileManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/startup/ScreensizeManager.h"
#include "platform/app/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

/// The game from its first scene on, in a user folder of its own.
class GameRun : public TestApp {
public:
    // The members are built before this body runs, so the player is ready, and each GameRun begins
    // at the splash.
    GameRun() { Start(); }

    void Start() {
        Scenes::Load("ScreenCheck");
        // The result is not checked here. If the splash never comes, ToTitle fails on its own
        // wait.
        RunUntil([] { return Scenes::ActiveName() == "Splash"; }, 5);
    }

    /// Through the splash by clicking it, and on to the title screen.
    void ToTitle() {
        // Ends at once if the splash is already up, as it is after Start.
        RunUntil([] { return Scenes::ActiveName() == "Splash"; }, 5);
        player.Click("Skip");
        // ASSERT leaves only this function, which has to return void for it. The calling test goes
        // on after a failure here.
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Main"; }, 20));
        Seconds(1.5f);  // the loading bar's finish, and the windows' growth
        // The first start asks the player's age.
        if (Find("AgePopup/Root")->ActiveInHierarchy()) {
            // Later starts do not show this window, so the same walk serves both first and
            // repeated starts.
            player.Click("Age");
            player.Type("34");
            player.Click("Confirm");
            Seconds(0.5f);
        }
    }

    // A window's outer object is not what opens and closes: its first child, Root, is switched.
    // Asking the outer object would not tell whether the window is open.
    bool Shows(std::string_view window) const { return Find(window)->Child(0).ActiveSelf(); }

    std::string Greeting() const { return Get<Text>("Player name")->GetText(); }

    // The names come in the order of the list, and a player still waiting for a name appears as an
    // empty string.
    std::vector<std::string> Players() const { return ProfileManager::Instance()->GetProfileNames(); }

    // Needs the difficulty window open. The wait at the end gives it time to close and whatever
    // lay under it time to come back.
    void Choose(std::string_view difficulty) {
        player.Click(fmt::format("DifficultyWindow/Root/WindowFrame/Body/Modes/{}", difficulty));
        player.Click("DifficultyWindow/Root/WindowFrame/Buttons/Apply");
        Seconds(0.5f);
    }

    // Needs the players' window open. It ends with the difficulty window asking the new player's
    // mode, so a caller goes on with Choose.
    void NewPlayer(const std::string& name) {
        player.Click("ProfilesWindow/Root/WindowFrame/Body/Actions/Add");
        Seconds(0.3f);
        player.Click("NewPlayerWindow/Root/WindowFrame/Body/Name");
        // Selects what the field already holds, so that the typed name replaces it instead of
        // being added to it.
        player.PressKey(Key::A, Key::LeftControl);
        player.Type(name);
        player.Click("NewPlayerWindow/Root/WindowFrame/Buttons/OK");
        Seconds(0.5f);
    }

    TestPlayer player{*this};
};

std::filesystem::path ProfilesFolder() {
    return ProfileManager::ProfilesPath();
}

TEST(Startup, AFirstStartNamesThePlayerAndAsksTheDifficultyOnce) {
    GameRun run;
    run.ToTitle();
    EXPECT_EQ(run.Players(), std::vector<std::string>{"Player"});
    EXPECT_TRUE(run.Shows("DifficultyWindow"));
    // A new profile starts with the tutorial on.
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GetPersistentResourceCount("tutorial"), 1);
    run.Choose("Easy");
    EXPECT_FALSE(run.Shows("DifficultyWindow"));
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GameMode(), Difficulty::Easy);
    EXPECT_EQ(run.Greeting(), "Welcome, Player! Not you? Change the player.");

    run.player.Click("Buttons/Quit");
    EXPECT_TRUE(Application::Get().QuitRequested());
    // The quit was only requested up to here. Restart ends this run and begins another over the
    // same files, and Start then loads the first scene again.
    run.Restart();
    run.Start();
    run.ToTitle();
    EXPECT_FALSE(run.Shows("DifficultyWindow"));
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GameMode(), Difficulty::Easy) << "saved on the way out";
}

TEST(Startup, ASecondCopyQuitsWithoutTouchingTheProfiles) {
    GameRun first;
    first.ToTitle();
    first.Choose("Normal");
    std::filesystem::path folder = ProfilesFolder();
    // The files are read only after this, so the comparison below starts from what the last save
    // wrote.
    first.Quit();  // the files as the first copy left them
    std::string before = Files::Read(folder / "Player.profile");
    std::string collection = Files::Read(folder / "profiles.collection");

    // Holding this file plays the part of a running copy, without a second process.
    std::optional<ExclusiveFile> held = ExclusiveFile::Open(folder / "unique.tmp");
    ASSERT_TRUE(held);
    first.Restart();
    // Loaded directly, not through Start, which would wait for a splash that must not come.
    Scenes::Load("ScreenCheck");
    EXPECT_TRUE(first.RunUntil([] { return Application::Get().QuitRequested(); }, 3));
    EXPECT_NE(Scenes::ActiveName(), "Splash");
    // The whole list is compared, so one message is expected and no second one.
    EXPECT_EQ(first.screen.messages,
              std::vector<std::string>{fmt::format("Quorvel: Another copy of the game is running already, or the game "
                                                   "cannot write in its folder {}. This copy ends.",
                                                   folder.string())})
        << "in a box of the system's own";
    // Quitting is part of the test: the copy that gives way must not save over the other's files
    // on its way out either.
    first.Quit();
    EXPECT_EQ(Files::Read(folder / "Player.profile"), before);
    EXPECT_EQ(Files::Read(folder / "profiles.collection"), collection);

    // Letting go of the object releases the hold, and the next start then has to reach the splash.
    held.reset();  // as a killed game leaves it: the next start goes ahead
    first.Restart();
    first.Start();
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
}

TEST(Startup, PlayersAreMadeChosenAndDeletedByClicks) {
    GameRun run;
    run.ToTitle();
    run.Choose("Normal");
    run.player.Click("Greeting");
    run.Seconds(0.3f);
    ASSERT_TRUE(run.Shows("ProfilesWindow"));

    // A name that differs only in case, or is blank, cannot be confirmed.
    run.player.Click("ProfilesWindow/Root/WindowFrame/Body/Actions/Add");
    run.Seconds(0.3f);
    // "player" and "PLAYER" both clash with the existing "Player", and three spaces count as
    // blank. Each round selects the old text first, so the entries do not run together.
    for (std::string typed : {"player", "   ", "PLAYER"}) {
        run.player.Click("NewPlayerWindow/Root/WindowFrame/Body/Name");
        run.player.PressKey(Key::A, Key::LeftControl);
        run.player.Type(typed);
        EXPECT_FALSE(run.Get<Button>("NewPlayerWindow/Root/WindowFrame/Buttons/OK")->Interactable()) << typed;
    }
    // Typed without selecting first, so it follows the "PLAYER" left by the loop. The name becomes
    // "PLAYER<b>Žofie", which the checks below expect.
    run.player.Type("<b>Žofie");
    EXPECT_TRUE(run.Get<Button>("NewPlayerWindow/Root/WindowFrame/Buttons/OK")->Interactable());
    run.player.Click("NewPlayerWindow/Root/WindowFrame/Buttons/OK");
    run.Seconds(0.5f);
    ASSERT_TRUE(run.Shows("DifficultyWindow")) << "a new player always chooses";
    run.Choose("Easy");
    EXPECT_EQ(run.Players(), (std::vector<std::string>{"Player", "PLAYER<b>Žofie"}));
    EXPECT_EQ(run.Greeting(), "Welcome, PLAYER<b>Žofie! Not you? Change the player.");
    // The name holds "<b>", and it has to appear as typed instead of being taken as formatting.
    EXPECT_TRUE(run.Get<Text>("Player name")->IsPlain());

    // Back to the first player, whose mode is their own.
    run.player.Click("Greeting");
    run.Seconds(0.3f);
    // Rows count from 1 in the order of the list, so this is "Player", who chose Normal, while the
    // other player has Easy.
    run.player.Click("ProfilesWindow/Root/WindowFrame/Body/Rows/Row 1");
    run.player.Click("ProfilesWindow/Root/WindowFrame/Buttons/Choose");
    run.Seconds(0.3f);
    EXPECT_EQ(QuorvelPlayerProfile::Active()->PlayerName(), "Player");
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GameMode(), Difficulty::Normal);

    // Deleting the other one leaves one, which cannot be deleted.
    run.player.Click("Greeting");
    run.Seconds(0.3f);
    run.player.Click("ProfilesWindow/Root/WindowFrame/Body/Rows/Row 2");
    run.player.Click("ProfilesWindow/Root/WindowFrame/Body/Actions/Delete");
    run.Seconds(0.3f);
    EXPECT_EQ(run.Players(), std::vector<std::string>{"Player"});
    // The row of the deleted player is hidden, and with one player left the Delete button no
    // longer responds.
    EXPECT_FALSE(run.Find("ProfilesWindow/Root/WindowFrame/Body/Rows/Row 2")->ActiveSelf());
    EXPECT_FALSE(run.Get<Button>("ProfilesWindow/Root/WindowFrame/Body/Actions/Delete")->Interactable());
    // Deleting removes the player's file too, not just the entry in the list.
    EXPECT_FALSE(Files::Exists(ProfilesFolder() / "PLAYER<b>Žofie.profile"));
    // A slash would put the file elsewhere: such a name is refused.
    run.player.Click("Greeting");
    run.Seconds(0.3f);
    run.player.Click("ProfilesWindow/Root/WindowFrame/Body/Actions/Add");
    run.Seconds(0.3f);
    run.player.Click("NewPlayerWindow/Root/WindowFrame/Body/Name");
    run.player.PressKey(Key::A, Key::LeftControl);
    run.player.Type("a/b");
    EXPECT_FALSE(run.Get<Button>("NewPlayerWindow/Root/WindowFrame/Buttons/OK")->Interactable());
}

TEST(Startup, ThePlayersWindowComesBackWithTheNewPlayerChosen) {
    GameRun run;
    run.ToTitle();
    run.Choose("Normal");
    run.player.Click("Greeting");
    run.Seconds(0.3f);
    // This leaves the players' window covered by two others in turn, the one for the name and the
    // one for the difficulty.
    run.NewPlayer("Bramble");
    ASSERT_TRUE(run.Shows("DifficultyWindow"));
    run.Choose("Easy");

    ASSERT_TRUE(run.Shows("ProfilesWindow")) << "back from under the two windows it opened";
    // Builds the path of a row, counted from 1: row(2) ends in "Rows/Row 2".
    auto row = [&](int number) { return fmt::format("ProfilesWindow/Root/WindowFrame/Body/Rows/Row {}", number); };
    EXPECT_EQ(run.Get<Text>(row(2) + "/Label")->GetText(), "Bramble");
    // The new player is already selected, so Choose works without a click on the row.
    EXPECT_TRUE(run.Get<Toggle>(row(2))->IsOn());
    EXPECT_FALSE(run.Get<Toggle>(row(1))->IsOn());
    // There are two players now, so one may be deleted.
    EXPECT_TRUE(run.Get<Button>("ProfilesWindow/Root/WindowFrame/Body/Actions/Delete")->Interactable());
    run.player.Click("ProfilesWindow/Root/WindowFrame/Buttons/Choose");
    run.Seconds(0.3f);
    EXPECT_FALSE(run.Shows("ProfilesWindow"));
    EXPECT_EQ(QuorvelPlayerProfile::Active()->PlayerName(), "Bramble");
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GameMode(), Difficulty::Easy);
    EXPECT_EQ(run.Greeting(), "Welcome, Bramble! Not you? Change the player.");
}

TEST(Startup, ReturnAndEscapeAnswerTheWindowOnTop) {
    GameRun run;
    run.ToTitle();
    ASSERT_TRUE(run.Shows("DifficultyWindow"));
    // Return answers the difficulty window as its Apply button would, and the window closes.
    run.player.PressKey(Key::Return);
    run.Seconds(0.3f);
    EXPECT_FALSE(run.Shows("DifficultyWindow"));

    run.player.Click("Greeting");
    run.Seconds(0.3f);
    run.player.Click("ProfilesWindow/Root/WindowFrame/Body/Actions/Add");
    run.Seconds(0.3f);
    run.player.Type("Bramble");  // the field has the keyboard as the window opens
    EXPECT_EQ(run.Get<InputField>("NewPlayerWindow/Root/WindowFrame/Body/Name")->GetText(), "Bramble");
    // Escape closes only the window on top. The players' window under it stays open, and the typed
    // name makes no player.
    run.player.PressKey(Key::Escape);
    run.Seconds(0.3f);
    EXPECT_FALSE(run.Shows("NewPlayerWindow")) << "cancelled";
    ASSERT_TRUE(run.Shows("ProfilesWindow"));
    EXPECT_EQ(run.Players(), std::vector<std::string>{"Player"});

    run.player.Click("ProfilesWindow/Root/WindowFrame/Body/Actions/Add");
    run.Seconds(0.3f);
    run.player.Type("Bramble");
    run.player.PressKey(Key::Return);
    run.Seconds(0.3f);
    ASSERT_TRUE(run.Shows("DifficultyWindow"));
    EXPECT_EQ(QuorvelPlayerProfile::Active()->PlayerName(), "Bramble");
    run.player.PressKey(Key::Escape);  // keeps the mode that a new player starts with
    run.Seconds(0.3f);
    ASSERT_TRUE(run.Shows("ProfilesWindow"));
    run.player.PressKey(Key::Return);  // chooses the one chosen in the list, the new one
    run.Seconds(0.3f);
    EXPECT_FALSE(run.Shows("ProfilesWindow"));
    EXPECT_EQ(QuorvelPlayerProfile::Active()->PlayerName(), "Bramble");
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GameMode(), Difficulty::Normal);

    // Escape takes back what the options changed; with no window open it leaves the title screen as it is.
    float sound = QuorvelPlayerProfile::Active()->SoundVolume();
    run.player.Click("Buttons/Options");
    run.Seconds(0.3f);
    run.player.Drag(run.player.PointOf("Sound slider", {0.5f, 0.5f}),
                    run.player.PointOf("Sound slider", {0.95f, 0.5f}));
    run.player.PressKey(Key::Escape);
    run.Seconds(0.3f);
    EXPECT_FALSE(run.Shows("OptionsWindow"));
    EXPECT_FLOAT_EQ(QuorvelPlayerProfile::Active()->SoundVolume(), sound);
    // No window is open now, so this press must neither ask to quit nor leave the scene.
    run.player.PressKey(Key::Escape);
    run.Seconds(0.3f);
    EXPECT_FALSE(Application::Get().QuitRequested());
    EXPECT_EQ(Scenes::ActiveName(), "Main");
}

TEST(Startup, ADamagedProfileIsReportedOnceAndTheOthersStayWhole) {
    GameRun run;
    run.ToTitle();
    run.Choose("Normal");
    run.player.Click("Greeting");
    run.Seconds(0.3f);
    run.NewPlayer("Bramble");
    run.Choose("Normal");
    std::filesystem::path folder = ProfilesFolder();
    run.Quit();
    // Kept to show later that the damage to one profile leaves the other's file as it was, byte
    // for byte.
    std::string other = Files::Read(folder / "Player.profile");
    // Bramble was the player in use when the game quit, so the next start meets the damaged file
    // straight away.
    Files::Write(folder / "Bramble.profile", "not a profile");

    run.Restart();
    run.Start();
    run.ToTitle();
    EXPECT_TRUE(run.Shows("ProfileErrorWindow"));
    EXPECT_EQ(run.Get<Text>("ProfileErrorWindow/Root/WindowFrame/Body/Message")->GetText(),
              "The progress of Bramble could not be read and is lost. Please make a new player.");
    EXPECT_FALSE(run.Shows("DifficultyWindow")) << "no automatic player";
    run.player.Click("ProfileErrorWindow/Root/WindowFrame/Buttons/Close");
    run.Seconds(0.5f);
    ASSERT_TRUE(run.Shows("NewPlayerWindow"));
    // The lost player has to be replaced, so the window offers no way out, neither by its button
    // nor by Escape.
    EXPECT_FALSE(run.Get<Button>("NewPlayerWindow/Root/WindowFrame/Buttons/Cancel")->Interactable());
    run.player.PressKey(Key::Escape);
    run.Seconds(0.3f);
    EXPECT_TRUE(run.Shows("NewPlayerWindow")) << "nor does Escape cancel it";
    EXPECT_EQ(run.Players(), (std::vector<std::string>{"Player", ""})) << "the nameless one waits for a name";
    EXPECT_EQ(Files::Read(folder / "Player.profile"), other);
    // Time enough for a second report to appear, if there were one.
    run.Seconds(2);
    EXPECT_FALSE(run.Shows("ProfileErrorWindow")) << "once";
}

/// Writes to files are refused past a size while it lives, as on a disk that is full.
class DiskFull {
public:
    DiskFull() {
        // Writing past the limit raises this signal, whose default action ends the process.
        // Ignored, it lets the write fail with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        rlimit full = _before;
        // Only the soft limit is lowered, to 16 bytes, so the process may raise it again later. It
        // holds for the whole process, so the object should live no longer than the save under
        // test.
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // Puts back the limit that was read in the constructor. The signal stays ignored.
    ~DiskFull() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

std::string Notice(const GameRun& run) {
    return run.Get<Text>("NoticeWindow/Root/WindowFrame/Body/Text")->GetText();
}

TEST(Startup, ASaveThatCannotBeWrittenIsToldAndPlayGoesOn) {
    GameRun run;
    run.ToTitle();
    run.Choose("Normal");
    const std::filesystem::path file = ProfilesFolder() / "Player.profile";
    run.player.Click("Buttons/Options");
    run.Seconds(0.3f);
    run.player.Click("Full screen toggle");  // saved at once
    // The last good save, made by the click above. The failing save has to leave it untouched.
    const std::string saved = Files::Read(file);
    {
        // The block keeps the limit to this one save and lifts it before the checks.
        DiskFull full;
        run.player.Click("Full screen toggle");
        run.Seconds(0.5f);
    }
    ASSERT_TRUE(run.Shows("NoticeWindow"));
    EXPECT_EQ(Notice(run),
              "Your progress could not be saved: the disk may be full or closed to writing. Play on: the game tries "
              "again at its next save, and what was saved before stays as it was.");
    EXPECT_EQ(Files::Read(file), saved);
    // The save that failed leaves no temporary file behind: unique.tmp is the only one in the
    // folder.
    EXPECT_THAT(Files::List(ProfilesFolder(), ".tmp"), testing::ElementsAre(ProfilesFolder() / "unique.tmp"));
    run.player.Click("NoticeWindow/Root/WindowFrame/Buttons/OK");
    run.Seconds(0.5f);
    EXPECT_TRUE(run.Shows("OptionsWindow")) << "back where the player was";

    // Moving the slider causes the next save, now without the limit.
    run.player.Drag(run.player.PointOf("Sound slider", {0.5f, 0.5f}), run.player.PointOf("Sound slider", {0.9f, 0.5f}));
    EXPECT_FALSE(run.Shows("NoticeWindow")) << "told once, and the next save works";
    // Reads the file as a profile apart from the active one. The comparison shows that both the
    // new volume and the toggle that could not be saved before are on the disk.
    const std::unique_ptr<PlayerProfile> onDisk = PlayerProfile::Load(Files::Read(file));
    EXPECT_EQ(onDisk->SoundVolume(), QuorvelPlayerProfile::Active()->SoundVolume());
    EXPECT_EQ(onDisk->Fullscreen(), QuorvelPlayerProfile::Active()->Fullscreen());
}

TEST(Startup, ADamagedListOfPlayersOrSettingsFileIsSetAsideAndTold) {
    GameRun run;
    run.ToTitle();
    run.Choose("Normal");
    const std::filesystem::path folder = ProfilesFolder();
    const std::filesystem::path preferences = Application::GetFolders().persistentData / "preferences";
    // The game has to be over before the files are spoiled, or its own save could replace the
    // damage.
    run.Quit();
    Files::Write(folder / "profiles.collection", "damaged");
    Files::Write(preferences, "{\"damaged");

    run.Restart();
    run.Start();
    run.ToTitle();
    // The list is unreadable, yet the player comes back, because the profile's own file is whole.
    EXPECT_EQ(run.Greeting(), "Welcome, Player! Not you? Change the player.") << "found again from its file";
    ASSERT_TRUE(run.Shows("NoticeWindow"));
    // The notices come one after another, the second only after the first is closed, so each text
    // is taken while its window is up.
    std::vector<std::string> told = {Notice(run)};
    run.player.Click("NoticeWindow/Root/WindowFrame/Buttons/OK");
    run.Seconds(0.5f);
    ASSERT_TRUE(run.Shows("NoticeWindow"));
    told.push_back(Notice(run));
    run.player.Click("NoticeWindow/Root/WindowFrame/Buttons/OK");
    run.Seconds(0.5f);
    EXPECT_FALSE(run.Shows("NoticeWindow"));
    // The order counts here: the list of players first, the settings second.
    EXPECT_THAT(told, testing::ElementsAre(testing::StartsWith("The list of players was damaged."),
                                           testing::StartsWith("The game's settings were damaged.")));
    // The spoiled content is kept under the old name with ".corrupt" added, not thrown away.
    EXPECT_EQ(Files::Read(folder / "profiles.collection.corrupt"), "damaged");
    EXPECT_EQ(Files::Read(preferences.string() + ".corrupt"), "{\"damaged");
}

TEST(Startup, ALevelWhoseFileIsCutShortIsToldOnTheMap) {
    std::string level = Files::Read(QUORVEL_DATA_DIR "/levels/Level 1.yaml");
    // Half of a real level file: it begins properly and then breaks off.
    level.resize(level.size() / 2);
    TestApp app(TestApp::Options{.files = {{"levels/Level 1.yaml", level}}});
    TestPlayer player(app);
    Scenes::Load("Map");
    app.Seconds(2);
    // The comics cover the map at first and have to be skipped before the level can be started.
    player.Click("ComicsScreen/Root/Controls/Skip");
    app.Seconds(0.5f);
    player.Click("PlayPlace/Play");
    app.Seconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "Map");
    // One fault is expected, and it has to name the file that could not be read.
    EXPECT_THAT(app.TakeFaults(), testing::ElementsAre(testing::HasSubstr("levels/Level 1.yaml:")));
    ASSERT_TRUE(app.Find("NoticeWindow")->Child(0).ActiveSelf());
    EXPECT_EQ(app.Get<Text>("NoticeWindow/Root/WindowFrame/Body/Text")->GetText(),
              "This level could not be loaded: its file is missing or damaged. You stay on the map.");
    player.Click("NoticeWindow/Root/WindowFrame/Buttons/OK");
    app.Seconds(0.5f);
    EXPECT_FALSE(app.Find("NoticeWindow")->Child(0).ActiveSelf());
}

TEST(Startup, OptionsAreSavedAtOnceAndCanBeDiscarded) {
    GameRun run;
    run.ToTitle();
    run.Choose("Normal");
    // This refers to the active profile itself, so the checks below see each change without asking
    // for it again.
    QuorvelPlayerProfile& profile = *QuorvelPlayerProfile::Active();
    float sound = profile.SoundVolume();
    bool fullScreen = profile.Fullscreen();
    run.player.Click("Buttons/Options");
    run.Seconds(0.3f);
    run.player.Drag(run.player.PointOf("Sound slider", {0.5f, 0.5f}),
                    run.player.PointOf("Sound slider", {0.95f, 0.5f}));
    run.player.Click("Full screen toggle");
    // Checked while the options are still open: the changes hold without any confirmation.
    EXPECT_GT(profile.SoundVolume(), sound + 0.2f);
    EXPECT_NE(profile.Fullscreen(), fullScreen);
    EXPECT_NE(Screen::Get().IsFullScreen(), fullScreen) << "refitted at once";

    // Undo has to restore the volume, the setting and the screen itself, and then close the
    // window.
    run.player.Click("OptionsWindow/Root/WindowFrame/Buttons/Undo");
    run.Seconds(0.5f);
    EXPECT_FLOAT_EQ(profile.SoundVolume(), sound);
    EXPECT_EQ(profile.Fullscreen(), fullScreen);
    EXPECT_EQ(Screen::Get().IsFullScreen(), fullScreen);
    EXPECT_FALSE(run.Shows("OptionsWindow"));
}

TEST(ScreenSize, FitsTheWindowOrTheScreenBetweenFourByThreeAndSixteenByNine) {
    struct Case {
        Vec2Int display;
        bool fullScreen;
        Vec2Int resolution;
    };
    // Shapes are held between 4:3 and 16:9, and fractions are cut off. 1280x1024 is 1.25, below
    // 4:3, so a height of 768 gives 1024. 1366x768 is just over 16:9, so 568 gives 1009.8, cut to
    // 1009. 1920x1200 is 1.6 and keeps its shape: 768 gives 1228.8, cut to 1228.
    for (auto [display, fullScreen, resolution] :
         {Case{{2560, 1080}, true, {2560, 1080}}, Case{{1280, 1024}, false, {1024, 768}},
          Case{{1366, 768}, false, {1009, 568}}, Case{{1920, 1200}, false, {1228, 768}}}) {
        TestApp app;
        // Set before the scene is loaded, which is when the size is worked out.
        app.screen.displaySize = display;
        QuorvelPlayerProfile::Active()->SetFullscreen(fullScreen);
        Scenes::Load("ScreenCheck");
        app.Frames(2);
        EXPECT_EQ(app.screen.fullScreen, fullScreen);
        if (fullScreen) {
            // 2560x1080 is about 2.37, so the shape is held at 16:9. The case's resolution is not
            // compared in full screen.
            EXPECT_FLOAT_EQ(ScreensizeManager::TargetAspectRatio(), 16.0f / 9.0f);
        } else {
            EXPECT_EQ(app.screen.windowSize, resolution) << display.x << "x" << display.y;
        }
    }
}

}  // namespace
}  // namespace Quorvel
