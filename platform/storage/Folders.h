#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// Where the game reads and writes. None of the user's folders need exist yet: writing a file makes its folder.
struct Folders {
    std::filesystem::path data;             // the shipped content, read-only
    std::filesystem::path applicationData;  // shared with other programs: make a folder of your own in it
    std::filesystem::path persistentData;
    std::filesystem::path log;
    std::filesystem::path documents;

    /// The user's own folders, by the XDG conventions.
    static Folders OfUser(std::string_view product);

    /// The same, but with all of the user's folders inside `root`.
    static Folders Under(const std::filesystem::path& root, std::string_view product);
};

/// A new, empty folder that is deleted with all it holds when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Platform
