/*
 * Checks what preferences keep between runs, and how they meet a damaged file or a failed save. A
 * Preferences object stands for one run: the static calls work on it while it lives. The first one
 * must therefore end before a second is opened on the same file to see what was stored.
 */
#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"

namespace Platform {
namespace {

struct PreferencesTest : testing::Test {
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesFromRunToRun) {
    {
        Preferences run(file);
        Preferences::SetInt("count", -3);
        Preferences::SetFloat("whole", 2);
        Preferences::SetFloat("tenth", 0.1f);
        Preferences::SetString("saved language", "Čeština\n\"");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    }
    {
        Preferences run(file);
        EXPECT_EQ(Preferences::GetInt("count"), -3);
        EXPECT_EQ(Preferences::GetFloat("whole"), 2);
        // The value 2 was stored as a float, so asking for an int gives the default 7.
        EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
        EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
        EXPECT_EQ(Preferences::GetString("saved language"), "Čeština\n\"");
        EXPECT_FALSE(Preferences::HasKey("gone"));
        Preferences::DeleteAll();
    }
    Preferences run(file);
    EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    Files::Write(file, R"({"count": 3, "na)");
    Preferences run(file);
    EXPECT_EQ(Preferences::GetInt("count", 5), 5);
    EXPECT_TRUE(Preferences::FoundDamaged());
    EXPECT_EQ(Files::Read(file.string() + ".corrupt"), R"({"count": 3, "na)");
}

TEST_F(PreferencesTest, AFailedSaveIsMadeUpForAtTheEnd) {
    {
        Preferences run(file);
        Preferences::SetInt("count", 3);
        // Declared after run and so destroyed before it: Save is refused, but the write at the end
        // of run is not. In the other order both would fail.
        Files::StepFailures failures([](auto&&...) { return true; });
        Preferences::Save();
    }
    Preferences run(file);
    EXPECT_EQ(Preferences::GetInt("count"), 3);
}

}  // namespace
}  // namespace Platform
