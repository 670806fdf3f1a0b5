/*
 * Finds the folders of the game from environment variables, the user's account entry and the
 * desktop's folder settings, and creates scratch folders. Folders::OfUser looks up the home folder
 * first, because its fallbacks are built on it. The folders it names are not created here; only
 * TemporaryFolder makes one, and it holds the path until its destructor.
 */
#include "platform/storage/Folders.h"

#include <cstdlib>
#include <fstream>

#include <pwd.h>
#include <unistd.h>

#include "platform/storage/Files.h"

namespace Platform {
namespace {

using std::filesystem::path;

/// XDG has a relative path ignored like a missing one.
path FromEnvironment(const char* variable, const path& otherwise) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? path(value) : otherwise;
}

path Home() {
    // Null for an account without an entry; the root folder then stands in unless HOME is set.
    const passwd* user = getpwuid(getuid());
    return FromEnvironment("HOME", user ? user->pw_dir : "/");
}

path DataBesideExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" / "content";
}

/// The desktop names it in a line such as XDG_DOCUMENTS_DIR="$HOME/Dokumente".
path Documents(const path& home, const path& configuration) {
    constexpr std::string_view Start = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view InHome = "$HOME/";
    std::ifstream lines(configuration / "user-dirs.dirs");
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(Start)) {
            continue;
        }
        // Without a closing quote find returns npos, and substr takes the rest of the line. The
        // sample line above yields $HOME/Dokumente, and dropping the six characters of InHome
        // leaves Dokumente to append to home.
        std::string folder = line.substr(Start.size(), line.find('"', Start.size()) - Start.size());
        if (folder.starts_with(InHome)) {
            return home / folder.substr(InHome.size());
        }
        if (folder.starts_with('/')) {
            return folder;
        }
    }
    return home / "Documents";
}

}  // namespace

Folders Folders::OfUser(std::string_view product) {
    path home = Home();
    path configuration = FromEnvironment("XDG_CONFIG_HOME", home / ".config");
    return {.data = DataBesideExecutable(),
            .applicationData = configuration,
            .persistentData = FromEnvironment("XDG_DATA_HOME", home / ".local/share") / product,
            .log = FromEnvironment("XDG_STATE_HOME", home / ".local/state") / product,
            .documents = Documents(home, configuration)};
}

Folders Folders::Under(const path& root, std::string_view product) {
    return {.data = DataBesideExecutable(),
            .applicationData = root / "config",
            .persistentData = root / "data" / product,
            .log = root / "state" / product,
            .documents = root / "documents"};
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X in place, so the name must be a mutable string and is stored
    // only after the call.
    std::string name = std::filesystem::temp_directory_path() / "quorvel-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw FileError("create", name, errno);
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code a failed removal is reported instead of thrown, which would end the
    // program in a destructor.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Platform
