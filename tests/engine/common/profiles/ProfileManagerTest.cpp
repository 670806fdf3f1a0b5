/*
 * Drives the profile manager against real files in a temporary folder and checks what survives
 * renames, damage, full disks and sudden death. A change to a player stays in memory until a
 * Select or a Restart saves it, so the tests set stars, trigger a save, and then compare memory
 * with disk. Failing steps are injected through Files::StepFailures, and the last two tests fork a
 * copy of the game and kill it. The manager's folder is static state, which the fixture sets anew
 * for each test and each restart.
 */
#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/common/profiles/ProfileManager.h"
#include "platform/core/Random.h"
#include "platform/storage/Files.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestProfile.h"

namespace Vorlune::Common {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The order of the fields matters: the folder is derived from the root, and the app, declared
// last, is destroyed first, while its folder still exists.
struct ProfileManagerTest : testing::Test {
    ProfileManagerTest() { ProfileManager::SetProfilesPath(folder); }

    static ProfileManager& Manager() { return *ProfileManager::Instance(); }
    // Selecting a name that no player has yet creates that player, which is how HavePlayers makes
    // its own.
    static bool Select(const std::string& name) { return Manager().SetActiveProfile<TestProfile>(name); }
    static float Stars() { return Manager().GetActiveProfile()->GetPersistentResourceCount("Stars"); }
    // Changes the profile in memory only. There must be an active profile, since the pointer is
    // not checked.
    static void SetStars(float stars) { Manager().GetActiveProfile()->SavePersistentResourceCount("Stars", stars); }

    /// The manager reads its folder again when it is next used.
    void Restart() {
        // Shutting down saves what is still unsaved, so the path is set again only after the app
        // has restarted.
        app.Restart();
        ProfileManager::SetProfilesPath(folder);
    }

    /// The first has one star, the second two; the last is active.
    void HavePlayers(const std::vector<std::string>& names) {
        // The stars tell the players apart later: for {"A", "B"}, A has 1 and B has 2. The restart
        // at the end puts both on disk and makes the test begin with a manager that has read
        // nothing yet.
        for (float stars = 0; const std::string& name : names) {
            Select(name);
            SetStars(++stars);
        }
        Restart();
    }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        // The walk starts at the root and not at the profiles folder, so a file that escaped would
        // show up too, as '../x.profile' for example. The sort is by character code, which puts
        // capitals before 'profiles.collection'.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path())) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().lexically_relative(folder));
            }
        }
        std::ranges::sort(names);
        return names;
    }

    // Reads the file directly, past the manager, so it shows what was really saved. The nameless
    // player's file is '.profile'.
    float StarsOnDisk(const std::string& name) const {
        return PlayerProfile::Load(Files::Read(folder / (name + ".profile")))->GetPersistentResourceCount("Stars");
    }

    TemporaryFolder root;
    std::filesystem::path folder = root.Path() / "profiles";
    TestApp app;
};

TEST_F(ProfileManagerTest, TheFirstPlayerIsNamedSavedAndFoundAgain) {
    EXPECT_FALSE(Manager().GetActiveProfile());
    EXPECT_TRUE(Files::Exists(folder));
    EXPECT_THAT(FileNames(), IsEmpty());

    // Creating the nameless player writes the collection alone; the profile gets its file when the
    // second Select saves it.
    Select("");
    EXPECT_THAT(FileNames(), ElementsAre("profiles.collection"));
    Ref<TestProfile> held = Manager().GetActiveProfile<TestProfile>();
    SetStars(1);
    Select("");
    EXPECT_EQ(StarsOnDisk(""), 1);
    EXPECT_TRUE(Manager().RenameActiveProfile("Player"));
    // The reference was taken before the rename and must still be the active profile, so that
    // changes made through it reach 'Player.profile'.
    held->SavePersistentResourceCount("Stars", 2);
    held->SetMusicVolume(0.25f);

    Restart();
    EXPECT_THAT(FileNames(), ElementsAre("Player.profile", "profiles.collection"));
    EXPECT_EQ(Manager().ActiveProfileName(), "Player");
    EXPECT_EQ(Stars(), 2);
    EXPECT_EQ(Manager().GetActiveProfile()->MusicVolume(), 0.25f);
}

TEST_F(ProfileManagerTest, TheListFollowsTheFolder) {
    HavePlayers({"Z", "A"});
    // This happens before the manager reads the folder. The active player A is then gone, and the
    // first one left, Z, takes its place.
    Files::Rename(folder / "A.profile", folder / "C.profile");
    EXPECT_THAT(Manager().GetProfileNames(), ElementsAre("Z", "C"));
    EXPECT_EQ(Manager().ActiveProfileName(), "Z");

    // The file still says "A" inside.
    Select("C");
    Restart();
    EXPECT_THAT(FileNames(), ElementsAre("C.profile", "Z.profile", "profiles.collection"));
}

TEST_F(ProfileManagerTest, ALostCollectionLosesNoPlayer) {
    HavePlayers({"Player", "Quinn"});
    // The list is rebuilt from the profile files, and the unreadable collection is kept under
    // another name instead of being overwritten.
    Files::Write(folder / "profiles.collection", "rubbish");
    EXPECT_THAT(Manager().GetProfileNames(), ElementsAre("Player", "Quinn"));
    EXPECT_EQ(Files::Read(folder / "profiles.collection.corrupt"), "rubbish");

    Restart();
    Files::Delete(folder / "profiles.collection");
    Select("Quinn");
    EXPECT_EQ(Stars(), 2);
}

TEST_F(ProfileManagerTest, ADamagedProfileIsSetAsideAndFlagged) {
    HavePlayers({"A", "B"});
    Files::Write(folder / "B.profile", "rubbish");
    // The damaged player stays the active name, for the game to report, but has no profile and is
    // no longer in the list.
    EXPECT_FALSE(Manager().GetActiveProfile());
    EXPECT_EQ(Manager().ActiveProfileName(), "B");
    EXPECT_THAT(Manager().GetProfileNames(), ElementsAre("A"));
    EXPECT_TRUE(ProfileManager::CurrentProfileCorrupted());
    EXPECT_EQ(ProfileManager::CorruptedProfileName(), "B");
    EXPECT_EQ(Files::Read(folder / "B.profile.corrupt"), "rubbish");
}

TEST_F(ProfileManagerTest, NamesThatAreTakenOrLeadElsewhereAreRefused) {
    HavePlayers({"A", "B"});
    // These names would leave the folder, contain a backslash or a zero byte, or are too long. The
    // explicit length 3 keeps the zero byte, at which the string would otherwise end.
    for (const std::string& name : {std::string("../x"), {"/tmp/x"}, {"a\\b"}, {"a\0b", 3}, std::string(233, 'n')}) {
        EXPECT_FALSE(Select(name));
        EXPECT_FALSE(Manager().RenameActiveProfile(name));
        EXPECT_FALSE(Manager().DeleteProfile<TestProfile>(name));
    }
    // B is active here, and taking A's name would overwrite A's file; the one star checked below
    // shows that it did not.
    EXPECT_FALSE(Manager().RenameActiveProfile("A"));
    Restart();
    EXPECT_THAT(FileNames(), ElementsAre("A.profile", "B.profile", "profiles.collection"));
    EXPECT_EQ(StarsOnDisk("A"), 1);
}

TEST_F(ProfileManagerTest, DeletingTheActivePlayerSelectsTheFirstButTheLastOneStays) {
    HavePlayers({"A", "B"});
    // Renaming first shows that deletion goes by the current name. A then becomes active, and as
    // the only player left it cannot be deleted.
    Manager().RenameActiveProfile("C");
    EXPECT_TRUE(Manager().DeleteProfile<TestProfile>("C"));
    EXPECT_EQ(Stars(), 1);
    EXPECT_FALSE(Manager().DeleteProfile<TestProfile>("A"));
    Restart();
    EXPECT_THAT(FileNames(), ElementsAre("A.profile", "profiles.collection"));
}

TEST_F(ProfileManagerTest, WhicheverStepOfASaveFailsTheOldOrTheNewProfileIsWhole) {
    for (std::string newName : {"A", "Renamed"}) {
        int keptOld = 0;
        // Each pass lets one step fail, the one numbered 'failing', and counts the steps afresh.
        // With a save of n steps, passes 0 to n-1 each break one, and pass n breaks none and ends
        // the loop. The number of steps need not be known beforehand.
        for (int failing = 0, steps = 0; failing <= steps; ++failing) {
            SCOPED_TRACE(fmt::format("{}, step {}", newName, failing));
            // The restart comes before the deletion, because it may still write files of the pass
            // before.
            Restart();
            std::filesystem::remove_all(folder);
            HavePlayers({"A"});
            // One star is on disk and two are in memory, so the count found later tells which
            // version survived.
            SetStars(2);
            Manager().RenameActiveProfile(newName);
            size_t logged = app.LogLines().size();
            {
                steps = 0;
                Files::StepFailures failure([&](auto&&...) { return steps++ == failing; });
                // The switch succeeds even if the save fails; the failure appears in the log, and
                // the progress stays in memory.
                EXPECT_TRUE(Select(newName));
            }
            EXPECT_EQ(Stars(), 2);
            EXPECT_EQ(app.LogLines().size() > logged, failing < steps);

            // As after a crash: nothing more is written.
            {
                // Every step fails during this restart, so that shutting down cannot repair the
                // interrupted save.
                Files::StepFailures failures([](auto&&...) { return true; });
                Restart();
            }
            EXPECT_THAT(Stars(), testing::AnyOf(1, 2));
            keptOld += Stars() == 1;
            EXPECT_THAT(FileNames(), testing::Each(testing::Not(HasSubstr(".corrupt"))));
        }
        // Guards the test itself: enough of the failures must have struck before the new version
        // was in place.
        EXPECT_GE(keptOld, 5);
    }
}

TEST_F(ProfileManagerTest, ProgressThatCouldNotBeSavedOutlastsAChangeOfPlayer) {
    HavePlayers({"A", "B"});
    SetStars(7);
    {
        // Only writing fails. Both players now have progress that exists nowhere but in memory,
        // and B must come back with 7 although its file still says 2.
        Files::StepFailures diskFull([](std::string_view step, auto&&) { return step == "write"; });
        Select("A");
        SetStars(8);
        Select("B");
        EXPECT_EQ(Stars(), 7);
    }
    EXPECT_THAT(app.LogLines(), Contains(HasSubstr("cannot write")));
    // With the disk working again, the restart must save both players and not just the active one.
    Restart();
    EXPECT_EQ(StarsOnDisk("A"), 8);
    EXPECT_EQ(StarsOnDisk("B"), 7);
}

/// A copy of the game that switches between two players as fast as it can, saving the one it leaves each time, and is
/// killed at a moment chosen at random: every save that it finished is on disk, and each file is whole.
TEST_F(ProfileManagerTest, AGameKilledAtAnyMomentOfASaveLosesNoProfile) {
    HavePlayers({"Ann", "Bob"});
    // A fixed seed gives the same delays in each run, though what the copy is doing at that moment
    // still varies.
    RandomSequence moments(7);
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        // The app is shut down before the fork, so parent and copy do not both hold a running one;
        // each starts its own with Restart.
        app.Quit();
        const pid_t game = fork();
        if (game == 0) {
            close(saved[0]);
            Restart();
            for (int stars = 10 * (round + 1);; ++stars) {
                const std::string leaving = Manager().ActiveProfileName();
                SetStars(static_cast<float>(stars));
                Select(leaving == "Ann" ? "Bob" : "Ann");
                // Reported only after Select has returned, so a report means a finished save. So
                // small a write to a pipe is not split, and the kill cannot leave half a report.
                const std::pair<char, int> done{leaving.front(), stars};
                (void)!write(saved[1], &done, sizeof done);
            }
        }
        // The parent must close its own writing end, or the reading loop below would never see the
        // end of the pipe.
        close(saved[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(moments.Range(1000, 60000)));
        kill(game, SIGKILL);
        // Waiting makes sure that the copy is gone and writes nothing more before its files are
        // examined.
        waitpid(game, nullptr, 0);
        std::map<char, int> lastSaved;
        for (std::pair<char, int> done; read(saved[0], &done, sizeof done) == sizeof done;) {
            lastSaved[done.first] = done.second;
        }
        close(saved[0]);

        Restart();
        EXPECT_THAT(Manager().GetProfileNames(), testing::UnorderedElementsAre("Ann", "Bob"));
        EXPECT_THAT(FileNames(), testing::Each(testing::Not(testing::EndsWith(".tmp")))) << "cleared at the start";
        EXPECT_TRUE(Manager().GetActiveProfile());
        EXPECT_FALSE(ProfileManager::CurrentProfileCorrupted());
        for (const auto& [initial, stars] : lastSaved) {
            // At least, not exactly: the copy may have been killed after a save finished but
            // before it was reported.
            EXPECT_GE(StarsOnDisk(initial == 'A' ? "Ann" : "Bob"), static_cast<float>(stars)) << initial;
        }
        EXPECT_THAT(FileNames(), testing::Each(testing::Not(HasSubstr(".corrupt"))));
    }
}

/// A copy of the game is killed as it names a player who has none yet, at the first start or after a damaged profile:
/// the next start finds the nameless player waiting as before, or the named one playing, never both.
TEST_F(ProfileManagerTest, AGameKilledWhileItNamesAPlayerLeavesTheOldOrTheNewPlayers) {
    struct Case {
        std::vector<std::string> others;
        std::string name;
    };
    RandomSequence moments(11);
    for (const auto& [others, name] : {Case{{}, "Player"}, Case{{"Player"}, "Bramble"}}) {
        // The nameless player comes last and is therefore the active one. In the second case
        // Player has 1 star and the nameless one 2, which is before.size(), the count expected at
        // the end.
        std::vector<std::string> before = others, after = others;
        before.push_back("");
        after.push_back(name);
        for (int round = 0; round < 24; ++round) {
            SCOPED_TRACE(fmt::format("{}, round {}", name, round));
            Restart();
            std::filesystem::remove_all(folder);
            HavePlayers(before);
            int started[2];
            ASSERT_EQ(pipe(started), 0);
            app.Quit();
            const pid_t game = fork();
            if (game == 0) {
                close(started[0]);
                Restart();
                Select("");
                (void)!write(started[1], "!", 1);
                Manager().RenameActiveProfile(name);
                Select(name);
                pause();
            }
            close(started[1]);
            char ready = 0;
            // Waits until the copy is about to rename, so that the short delay falls around the
            // naming and not in the start of the app. If the copy died early, the read would
            // return 0 and the test would stop instead of hanging.
            ASSERT_EQ(read(started[0], &ready, 1), 1);
            close(started[0]);
            std::this_thread::sleep_for(std::chrono::microseconds(moments.Range(0, 4000)));
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);

            // Taken before the restart, which tidies the folder, so that a failure message shows
            // what the kill really left.
            const std::vector<std::string> left = FileNames();
            Restart();
            const std::string active = Manager().ActiveProfileName();
            SCOPED_TRACE(fmt::format("files {}", fmt::join(left, ", ")));
            ASSERT_THAT(active, testing::AnyOf("", name));
            EXPECT_THAT(Manager().GetProfileNames(),
                        testing::UnorderedElementsAreArray(active.empty() ? before : after));
            ASSERT_TRUE(Select(active)) << "the nameless player is loaded as the game selects it";
            EXPECT_EQ(Stars(), static_cast<float>(before.size()));
        }
    }
}

}  // namespace
}  // namespace Vorlune::Common
