#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Node.h"

namespace Platform {

enum class DocumentKind { Scene, Template, Asset };

/// The YAML files of the content, found by name and parsed once, on first use.
class Documents {
public:
    struct File {
        DocumentKind kind;
        std::string path;  // below its root: "templates/obstacles/FallenLog.yaml"
        std::string name;  // "FallenLog"
        std::filesystem::path location;
        NodePtr parsed;
    };

    /// A file in an earlier root hides those of its name in the later ones.
    explicit Documents(std::vector<std::filesystem::path> roots) : _roots(std::move(roots)) {}

    /// Any file of the content, by its path below the roots.
    std::optional<std::filesystem::path> FindFile(const std::filesystem::path& relative) const;
    /// The same, in every root that has it, the earliest first.
    std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& relative) const;

    /// By the file's name alone, so files can move between folders; no two of a kind may share one.
    File& Find(DocumentKind kind, const Node& name);
    bool Has(DocumentKind kind, std::string_view name);

    static const Node& Parse(File& file);

    /// In the order of their names.
    std::vector<File*> All();

private:
    std::vector<File*> Matching(DocumentKind kind, std::string_view name);
    void Index();

    std::vector<std::filesystem::path> _roots;
    std::multimap<std::string, File, std::less<>> _byName;
    bool _indexed = false;
};

}  // namespace Platform
