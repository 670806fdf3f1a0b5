#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Says what could not be done to which file, and why.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view step, const std::filesystem::path& file, int errorNumber);
};

/// All that the game does to files. What fails throws `FileError`.
namespace Files {

/// The longest name, in bytes, of a file that can be both written and set aside.
constexpr size_t MaxNameLength = 240;

bool Exists(const std::filesystem::path& file);

std::string Read(const std::filesystem::path& file);

/// The files directly in `folder` whose names end with `suffix`, sorted by name. A missing folder has none.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view suffix = "");

/// Creates or replaces `file`, and makes its folder. Whatever fails, the power too, the file is wholly old or wholly
/// new; when this throws it is the old one.
void Write(const std::filesystem::path& file, std::string_view bytes);

void Copy(const std::filesystem::path& from, const std::filesystem::path& to);

/// Replaces a file that is already at `to`.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

/// A file that is not there counts as deleted.
void Delete(const std::filesystem::path& file);

void CreateFolder(const std::filesystem::path& folder);

/// Deletes the temporary files in `folder` that writes of processes which have ended left behind, such as a copy of
/// the game that was killed while it saved. Those of running processes stay: they may be writing them.
void RemoveLeftovers(const std::filesystem::path& folder);

/// Gets a damaged file out of the way without losing it: ".corrupt" is appended to its name, after a number if need be.
void SetAside(const std::filesystem::path& file);

/// While it exists, it is asked before each step of each operation above, and fails the step by returning true.
class StepFailures {
public:
    using Choice = std::function<bool(std::string_view step, const std::filesystem::path& file)>;

    explicit StepFailures(Choice shouldFail);
    StepFailures(const StepFailures&) = delete;
    ~StepFailures();
};

}  // namespace Files

/// A file that nobody else, in this process or another, can open this way until this object or its process ends.
class ExclusiveFile {
public:
    /// Creates the file and its folder if need be. Empty when the file is held or cannot be opened for writing.
    static std::optional<ExclusiveFile> Open(const std::filesystem::path& file);

    ExclusiveFile(ExclusiveFile&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    ExclusiveFile& operator=(ExclusiveFile&& other) noexcept;
    ~ExclusiveFile();

private:
    explicit ExclusiveFile(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

}  // namespace Platform
