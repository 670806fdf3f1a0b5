/*
 * Finds content files by kind and name across an ordered list of roots, and parses them on demand.
 * Has, Find and All go through Index, which scans the folders once and fills _byName; later calls
 * read that map. Parse then reads the text of one entry, checks that it is whole and keeps the
 * node tree in the entry itself. FindFile and FindFiles bypass the index and ask the disk at every
 * call.
 */
#include "platform/content/Documents.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "platform/storage/Files.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Scenes and levels share one kind, so scenes/Lake.yaml and levels/Lake.yaml in one root clash
// when Find is asked for Lake.
constexpr std::pair<const char*, DocumentKind> folders[] = {{"scenes", DocumentKind::Scene},
                                                            {"levels", DocumentKind::Scene},
                                                            {"templates", DocumentKind::Template},
                                                            {"assets", DocumentKind::Asset}};

const char* Noun(DocumentKind kind) {
    return kind == DocumentKind::Scene ? "scene" : kind == DocumentKind::Template ? "template" : "asset";
}

// A folder that a root lacks yields no files, because the error code keeps the iterator's
// constructor from throwing. The sort makes the result independent of the order in which the disk
// lists the files.
std::vector<fs::path> YamlFilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".yaml") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

constexpr std::string_view endMarker = "...";

/// The lines that say something, with their numbers from 1: comments and blank lines say nothing.
std::vector<std::pair<int, std::string_view>> Statements(std::string_view text) {
    // The views point into text, so it must outlive them. For "a\n\n# b\n..." the result is (1,
    // "a") and (4, "...").
    std::vector<std::pair<int, std::string_view>> lines;
    for (int number = 1; !text.empty(); ++number) {
        // The last line may lack a newline: find then gives npos, and both min calls stop at the
        // end of the text.
        size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos && line[first] != '#') {
            line.remove_prefix(first);
            lines.emplace_back(number, line.substr(0, line.find_last_not_of(" \t\r") + 1));
        }
    }
    return lines;
}

/// A file that was cut short may still read as YAML. A level is given up for no more than a level that cannot be won,
/// so its file must end with the end marker.
void CheckWhole(const Documents::File& file, std::string_view text) {
    auto lines = Statements(text);
    if (lines.empty()) {
        throw ContentError({fmt::format("{}:1: the file is empty", file.path)});
    }
    // The path decides, not the kind, since levels and scenes are both DocumentKind::Scene.
    if (file.path.starts_with("levels/") && lines.back().second != endMarker) {
        throw ContentError({fmt::format("{}:{}: the file ends before its last line, '{}': it has been cut short",
                                        file.path, lines.back().first, endMarker)});
    }
}

}  // namespace

std::optional<fs::path> Documents::FindFile(const fs::path& relative) const {
    for (const fs::path& root : _roots) {
        if (Files::Exists(root / relative)) {
            return root / relative;
        }
    }
    return std::nullopt;
}

std::vector<fs::path> Documents::FindFiles(const fs::path& relative) const {
    std::vector<fs::path> found;
    for (const fs::path& root : _roots) {
        if (Files::Exists(root / relative)) {
            found.push_back(root / relative);
        }
    }
    return found;
}

void Documents::Index() {
    if (std::exchange(_indexed, true)) {
        return;
    }
    std::set<std::pair<DocumentKind, std::string>> hidden;
    for (const fs::path& root : _roots) {
        for (auto [folder, kind] : folders) {
            for (const fs::path& file : YamlFilesBelow(root / folder)) {
                if (std::string name = file.stem(); !hidden.contains({kind, name})) {
                    _byName.emplace(name, File{kind, file.lexically_relative(root), name, file});
                }
            }
        }
        // Names are hidden after a root has been read in full. Two templates called Log in one
        // root thus both stay, and Find can report the clash instead of picking one.
        for (const auto& [name, file] : _byName) {
            hidden.emplace(file.kind, name);
        }
    }
}

std::vector<Documents::File*> Documents::Matching(DocumentKind kind, std::string_view name) {
    Index();
    std::vector<File*> matches;
    for (auto [entry, end] = _byName.equal_range(name); entry != end; ++entry) {
        if (entry->second.kind == kind) {
            // Map entries keep their address, so the pointers stay good once the index is built.
            matches.push_back(&entry->second);
        }
    }
    return matches;
}

Documents::File& Documents::Find(DocumentKind kind, const Node& name) {
    std::vector<File*> matches = Matching(kind, name.Text());
    if (matches.empty()) {
        name.Fail(fmt::format("there is no {} '{}'", Noun(kind), name.Text()));
    }
    if (matches.size() > 1) {
        name.Fail(fmt::format("'{}' could be {} or {}", name.Text(), matches[0]->path, matches[1]->path));
    }
    return *matches.front();
}

bool Documents::Has(DocumentKind kind, std::string_view name) {
    return !Matching(kind, name).empty();
}

const Node& Documents::Parse(File& file) {
    if (!file.parsed) {
        std::string text;
        try {
            text = Files::Read(file.location);
        } catch (const FileError& error) {
            throw ContentError({error.what()});
        }
        CheckWhole(file, text);
        // A file that fails a check stays unparsed, and the next call reads it again.
        file.parsed = Node::Parse(text, file.path);
    }
    return *file.parsed;
}

std::vector<Documents::File*> Documents::All() {
    Index();
    std::vector<File*> all;
    for (auto& [name, file] : _byName) {
        all.push_back(&file);
    }
    return all;
}

}  // namespace Platform
