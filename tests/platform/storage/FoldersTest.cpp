/*
 * Checks how a user's folders follow from the home folder, the XDG variables and the desktop's
 * user-dirs.dirs.
 */
#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "tests/support/EnvironmentVariable.h"

namespace Platform {
namespace {

TEST(Folders, FollowTheDesktopsSettings) {
    TemporaryFolder temporary;
    const auto& home = temporary.Path();
    // An empty or relative value counts as unset, so these two fall back to .config and
    // .local/state under home, while the absolute /data is used.
    EnvironmentVariable variables[] = {
        {"HOME", home}, {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", "/data"}, {"XDG_STATE_HOME", "relative"}};

    Folders folders = Folders::OfUser("Game");
    EXPECT_EQ(folders.applicationData, home / ".config");
    EXPECT_EQ(folders.persistentData, "/data/Game");
    EXPECT_EQ(folders.log, home / ".local/state/Game");
    EXPECT_EQ(folders.documents, home / "Documents");

    Files::Write(home / ".config/user-dirs.dirs", "# mine\nXDG_DOCUMENTS_DIR=\"$HOME/Meine Texte\"\n");
    EXPECT_EQ(Folders::OfUser("Game").documents, home / "Meine Texte");
}

}  // namespace
}  // namespace Platform
