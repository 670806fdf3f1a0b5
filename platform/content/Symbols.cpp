/*
 * Collects names that are declared and names that are used, each with its kind, and compares the
 * two only in Dangling. A use may therefore come before its declaration, but Dangling has to wait
 * until everything is gathered.
 */
#include "platform/content/Symbols.h"

#include <fmt/core.h>

namespace Platform {
namespace {

template <class Visit>
void ForEachName(const Node& node, const Visit& visit) {
    if (node.IsList()) {
        for (const NodePtr& item : node.Items()) {
            ForEachName(*item, visit);
        }
    } else if (node.IsMap()) {
        for (const Node::Entry& entry : node.Entries()) {
            // Map keys are not visited; nested lists and maps are followed down to their texts.
            ForEachName(*entry.value, visit);
        }
    } else if (node.IsScalar() && !node.Text().empty()) {
        visit(node);
    }
}

}  // namespace

void Symbols::Declare(std::string_view kind, std::string_view name) {
    _declared.emplace(kind, name);
}

void Symbols::Declare(std::string_view kind, const Node& node) {
    ForEachName(node, [&](const Node& name) { Declare(kind, name.Text()); });
}

void Symbols::Use(std::string_view kind, const Node& node) {
    // Keeps the node, not just its text, so that Dangling can report the mistake through it.
    ForEachName(node, [&](const Node& name) { _uses.emplace_back(kind, name.shared_from_this()); });
}

bool Symbols::IsDeclared(std::string_view kind, std::string_view name) const {
    return _declared.contains({std::string(kind), std::string(name)});
}

std::vector<std::string> Symbols::Dangling() const {
    std::vector<std::string> mistakes;
    // Goes by use, not by name: an undeclared name used twice gives two mistakes.
    for (const auto& [kind, name] : _uses) {
        if (!IsDeclared(kind, name->Text())) {
            mistakes.push_back(name->Mistake(fmt::format("there is no {} '{}'", kind, name->Text())));
        }
    }
    return mistakes;
}

}  // namespace Platform
