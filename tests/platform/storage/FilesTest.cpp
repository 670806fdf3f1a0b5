/*
 * Exercises file storage on real temporary folders: replacing a file under injected failures,
 * listing, setting damaged files aside, clearing leftovers and holding a lock. A StepFailures
 * object refuses steps of a write while it is in scope, and its predicate picks which. Each test
 * that touches files makes its own folder, so they share none.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace Platform {
namespace {

using testing::ElementsAre;

TEST(Files, AWriteThatFailsAtAnyStepLeavesOneWholeFile) {
    int refused = 0;
    // The last write sets the loop's end. If a write has 4 steps, failing runs from 0 to 4; at 4
    // nothing is refused, steps ends at 4, and the loop stops at 5.
    for (int failing = 0, steps = 0; failing <= steps; ++failing) {
        TemporaryFolder folder;
        auto file = folder.Path() / "saves" / "a";
        Files::Write(file, "old");
        std::string expected = "new";
        try {
            steps = 0;
            Files::StepFailures failures([&](auto&&...) { return steps++ == failing; });
            Files::Write(file, "new");
        } catch (const FileError&) {
            expected = "old";
            ++refused;
        }
        EXPECT_EQ(Files::Read(file), expected) << failing;
        EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file)) << failing;
    }
    // Without this a hook that is not consulted would pass: steps would stay 0 and the loop would
    // end after one round.
    EXPECT_GE(refused, 4);
}

TEST(Files, ListsCopiesAndDeletes) {
    TemporaryFolder temporary;
    const auto& folder = temporary.Path();
    std::string bytes(40000, '\0');
    Files::Write(folder / "b.save", bytes);
    Files::Copy(folder / "b.save", folder / "a.save");
    // The folder's own name ends in .save too, so the listing must skip folders and not descend to
    // c.save.
    Files::Write(folder / "folder.save" / "c.save", "");
    Files::Write(folder / "d.txt", "");
    EXPECT_THAT(Files::List(folder, ".save"), ElementsAre(folder / "a.save", folder / "b.save"));
    EXPECT_EQ(Files::Read(folder / "a.save"), bytes);

    Files::Delete(folder / "a.save");
    // Deleting a file that is already gone is no error.
    Files::Delete(folder / "a.save");
    EXPECT_THROW(Files::Read(folder / "a.save"), FileError);
    EXPECT_THROW(Files::Read(folder), FileError);
    EXPECT_TRUE(Files::List(folder / "missing").empty());
}

TEST(Files, SettingAsideKeepsEveryDamagedFileUpToTheLongestName) {
    TemporaryFolder folder;
    // The name already has the greatest permitted length, so the limit must leave room for the ten
    // characters of .2.corrupt.
    std::string file = folder.Path() / std::string(Files::MaxNameLength, 'n');
    for (const char* bytes : {"first", "second"}) {
        Files::Write(file, bytes);
        Files::SetAside(file);
    }
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::Read(file + ".corrupt"), "first");
    EXPECT_EQ(Files::Read(file + ".2.corrupt"), "second");
}

TEST(Files, LeftoversOfEndedWritesGoAndAllElseStays) {
    // The child exits at once and is reaped, which leaves an id that belongs to no running process
    // unless the system reuses it.
    const pid_t ended = fork();
    if (ended == 0) {
        _exit(0);
    }
    waitpid(ended, nullptr, 0);
    TemporaryFolder temporary;
    const auto& folder = temporary.Path();
    const std::vector<std::string> stays = {
        fmt::format("a.profile.{}.tmp", getppid()),  // a process that runs
        "unique.tmp",
        "a.b.tmp",
        "a.12x.tmp",
        "a.tmp",
        "a.profile",
    };
    // The test's own id counts as a leftover although this process runs, unlike the parent's id
    // above.
    const std::vector<std::string> goes = {
        fmt::format("a.profile.{}.tmp", ended),
        fmt::format("profiles.collection.{}.tmp", getpid()),
    };
    for (const std::string& name : stays) {
        Files::Write(folder / name, "x");
    }
    for (const std::string& name : goes) {
        Files::Write(folder / name, "x");
    }
    Files::RemoveLeftovers(folder);
    for (const std::string& name : stays) {
        EXPECT_TRUE(Files::Exists(folder / name)) << name;
    }
    for (const std::string& name : goes) {
        EXPECT_FALSE(Files::Exists(folder / name)) << name;
    }
    Files::RemoveLeftovers(folder / "missing");
}

TEST(ExclusiveFile, HasOneHolderAtATime) {
    TemporaryFolder folder;
    auto file = folder.Path() / "new" / "lock";
    auto first = ExclusiveFile::Open(file);
    EXPECT_TRUE(first);
    // Refused even within the same process, so the hold belongs to the open object and ends with
    // it.
    EXPECT_FALSE(ExclusiveFile::Open(file));
    first.reset();
    EXPECT_TRUE(ExclusiveFile::Open(file));
}

}  // namespace
}  // namespace Platform
