/*
 * Wraps POSIX file calls so that a failure arrives as a FileError with the step, the file and the
 * system's reason. Write goes through a temporary file and a rename, so a reader finds either the
 * old content or the new, whole. The temporary's name carries the process number, by which
 * RemoveLeftovers later tells abandoned files from those still being written. ExclusiveFile holds
 * a lock for as long as its descriptor is open.
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace Platform {
namespace {

using std::filesystem::path;

// One choice for the whole process, made at first use. While it is empty, no step is made to fail.
Files::StepFailures::Choice& ShouldFail() {
    static Files::StepFailures::Choice choice;
    return choice;
}

// Throws before the step is carried out, so a simulated failure leaves the disk as it was.
void Announce(std::string_view step, const path& file) {
    if (ShouldFail() && ShouldFail()(step, file)) {
        throw FileError(step, file, EIO);
    }
}

/// Makes a system call, again if a signal interrupts it.
template <class Call>
auto Step(std::string_view step, const path& file, Call call) {
    // Outside the loop, so a repeated call does not count as a new step.
    Announce(step, file);
    while (true) {
        // Zero is a success too: for a read it means the end of the file.
        if (auto result = call(); result >= 0) {
            return result;
        }
        if (errno != EINTR) {
            throw FileError(step, file, errno);
        }
    }
}

// Owns the descriptor. A copy would close the same number twice, hence no copying.
class OpenFile {
public:
    OpenFile(const path& file, int flags)
        : _file(file), _descriptor(Step("open", file, [&] { return open(file.c_str(), flags | O_CLOEXEC, 0666); })) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() {
        std::string bytes;
        char block[16384];
        while (ssize_t count = Step("read", _file, [&] { return read(_descriptor, block, sizeof block); })) {
            bytes.append(block, count);
        }
        return bytes;
    }

    // The system may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
    // other 6.
    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            bytes.remove_prefix(Step("write", _file, [&] { return write(_descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Flush() {
        Step("flush", _file, [&] { return fsync(_descriptor); });
    }

private:
    path _file;
    int _descriptor;
};

// For "save.json" and process 412 this gives "save.json.412.tmp". It stays in the folder of the
// target, as a rename cannot cross file systems.
path TemporaryOf(const path& file, pid_t writer) {
    return fmt::format("{}.{}.tmp", file.string(), writer);
}

/// The process whose write left `file`, when that is one.
std::optional<pid_t> WriterOf(const path& file) {
    std::string name = file.filename();
    if (!name.ends_with(".tmp")) {
        return std::nullopt;
    }
    name.resize(name.size() - 4);
    size_t dot = name.rfind('.');
    // "save.json.412" has its last dot at 9 and gives 412. "save.json" fails because "json" is no
    // number, and ".412" because no file name is left.
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size() ||
        name.find_first_not_of("0123456789", dot + 1) != std::string::npos) {
        return std::nullopt;
    }
    pid_t writer = 0;
    auto [end, error] = std::from_chars(name.data() + dot + 1, name.data() + name.size(), writer);
    // A number too large for the type is reported as an error. Zero is refused because kill would
    // take it for the caller's process group.
    return error == std::errc() && writer > 0 ? std::optional(writer) : std::nullopt;
}

// Signal 0 delivers nothing and only checks that the process exists. A refusal for lack of
// permission means that it does, so ESRCH alone counts as ended.
bool HasEnded(pid_t process) {
    // This process writes nothing while it looks: one of its number before it was a copy that has ended.
    return process == getpid() || (kill(process, 0) != 0 && errno == ESRCH);
}

}  // namespace

FileError::FileError(std::string_view step, const path& file, int errorNumber)
    : runtime_error(
          fmt::format("cannot {} {}: {}", step, file.string(), std::generic_category().message(errorNumber))) {}

// A file that cannot be examined counts as missing.
bool Files::Exists(const path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

std::string Files::Read(const path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::vector<path> Files::List(const path& folder, std::string_view suffix) {
    Announce("list", folder);
    std::vector<path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error); !error && entry != end(entry);
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && entry->path().filename().native().ends_with(suffix)) {
            files.push_back(entry->path());
        }
    }
    // A missing folder reads as an empty one. Any other error throws, even if some files were
    // already found.
    if (error && error != std::errc::no_such_file_or_directory) {
        throw FileError("list", folder, error.value());
    }
    // The system lists entries in no particular order.
    std::ranges::sort(files);
    return files;
}

void Files::Write(const path& file, std::string_view bytes) {
    path folder = file.has_parent_path() ? file.parent_path() : ".";
    CreateFolder(folder);

    // Named after the process, so that two running copies never write into one temporary file.
    path temporary = TemporaryOf(file, getpid());
    try {
        OpenFile written(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        written.WriteAll(bytes);
        // Must come before the rename, or a crash could leave the final name on incomplete
        // content.
        written.Flush();
        Rename(temporary, file);
    } catch (const FileError&) {
        // A plain call and not Delete, whose own exception would hide the one being passed on.
        unlink(temporary.c_str());
        throw;
    }

    // The new file is in place, so this is no failure of the write. Some file systems cannot flush a folder at all.
    try {
        // The rename is an entry in the folder, which needs its own flush to survive a loss of
        // power.
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
}

void Files::Copy(const path& from, const path& to) {
    Write(to, Read(from));
}

// Replaces an existing target in one step; Write relies on this.
void Files::Rename(const path& from, const path& to) {
    Step("rename", from, [&] { return std::rename(from.c_str(), to.c_str()); });
}

void Files::Delete(const path& file) {
    // A file that is already gone counts as deleted. Other errors leave errno for Step, which
    // still repeats an interrupted call.
    Step("delete", file, [&] { return unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

void Files::CreateFolder(const path& folder) {
    Announce("create", folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw FileError("create", folder, error.value());
    }
}

void Files::RemoveLeftovers(const path& folder) {
    for (const path& file : List(folder, ".tmp")) {
        // A name that yields no process number is left alone, as is the file of a process that
        // still runs.
        if (std::optional<pid_t> writer = WriterOf(file); writer && HasEnded(*writer)) {
            Log::Info("Removing {}, which a write that did not finish left behind", file.string());
            Delete(file);
        }
    }
}

void Files::SetAside(const path& file) {
    path aside = file.string() + ".corrupt";
    // Since a rename replaces its target, a free name is sought first: "a.json.corrupt", then
    // "a.json.2.corrupt", then "a.json.3.corrupt".
    for (int number = 2; Exists(aside); ++number) {
        aside = fmt::format("{}.{}.corrupt", file.string(), number);
    }
    Rename(file, aside);
}

Files::StepFailures::StepFailures(Choice shouldFail) {
    ShouldFail() = std::move(shouldFail);
}

// Clears the choice and does not bring back an earlier one, so two such objects should not
// overlap.
Files::StepFailures::~StepFailures() {
    ShouldFail() = nullptr;
}

// Does not wait: a lock held elsewhere gives none at once, just as a file that cannot be opened
// does. On that path the destructor of `opened` closes the descriptor.
std::optional<ExclusiveFile> ExclusiveFile::Open(const path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    ExclusiveFile opened(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (opened._descriptor < 0 || flock(opened._descriptor, LOCK_EX | LOCK_NB) != 0) {
        return std::nullopt;
    }
    return opened;
}

ExclusiveFile& ExclusiveFile::operator=(ExclusiveFile&& other) noexcept {
    // The descriptor held so far passes to `other`, whose destructor closes it and so gives up its
    // lock.
    std::swap(_descriptor, other._descriptor);
    return *this;
}

ExclusiveFile::~ExclusiveFile() {
    // Negative when the open failed, and then there is nothing to close.
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

}  // namespace Platform
