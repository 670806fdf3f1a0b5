#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Node.h"

namespace Platform {

/// Names that one part of the content introduces and others rely on, by kind: tags, text keys.
class Symbols {
public:
    void Declare(std::string_view kind, std::string_view name);

    /// Each takes the texts of a node: itself, the items of a list, or the values of a map. Empty ones are no names.
    void Declare(std::string_view kind, const Node& node);
    void Use(std::string_view kind, const Node& node);

    bool IsDeclared(std::string_view kind, std::string_view name) const;

    /// A mistake for each use of a name that nothing declares.
    std::vector<std::string> Dangling() const;

private:
    std::set<std::pair<std::string, std::string>> _declared;
    std::vector<std::pair<std::string, NodePtr>> _uses;
};

}  // namespace Platform
