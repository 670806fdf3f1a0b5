/*
 * Turns descriptions that build on templates or assets into plain ones. ExpandObject first expands
 * the template named by 'use', which may lead to further files, and then lets Apply lay the
 * description's own keys over that plan; ExpandAsset does the same for flat assets with one Merge.
 * Opened files pass through Open, which fills in the parameters and keeps the stack _open, so that
 * endless nesting is noticed.
 */
#include "platform/content/Expander.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/content/ClassInfo.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/Parameters.h"

namespace Platform {
namespace {

// A template may well stand inside itself, given as an argument: a panel in a panel. Without end it is a cycle.
constexpr int mostNestingsOfOneFile = 8;

// Matches a path from the children of plan downwards. For "Box/Lid", a child Box is searched for
// Lid directly below it; with anyDepth the whole path is also tried again inside every child.
void CollectNamed(ObjectPlan& plan, std::string_view path, bool anyDepth, std::vector<ObjectPlan*>& found) {
    size_t slash = path.find('/');
    for (ObjectPlan& child : plan.children) {
        if (child.name == path) {
            found.push_back(&child);
        } else if (child.name == path.substr(0, slash)) {
            CollectNamed(child, path.substr(slash + 1), false, found);
        }
        if (anyDepth) {
            CollectNamed(child, path, true, found);
        }
    }
}

ObjectPlan& FindDescendant(ObjectPlan& plan, const Node& path) {
    std::vector<ObjectPlan*> found;
    CollectNamed(plan, path.Text(), false, found);
    // A path that fits from the top wins, so a direct child Lid is taken even when deeper objects
    // are called Lid too.
    if (found.empty()) {
        CollectNamed(plan, path.Text(), true, found);
    }
    if (found.size() != 1) {
        path.Fail(fmt::format("expected one '{}' inside '{}', found {}", path.Text(), plan.name, found.size()));
    }
    return *found.front();
}

void Remove(ObjectPlan& plan, const Node& name) {
    // A key goes before a child of the same name. Without such a key, all direct children of that
    // name are removed.
    if (plan.keys->Find(name.Text())) {
        plan.keys = plan.keys->Without({name.Text()});
    } else if (std::erase_if(plan.children, [&](const ObjectPlan& child) { return child.name == name.Text(); }) == 0) {
        name.Fail(fmt::format("'{}' has no behaviour or child '{}'", plan.name, name.Text()));
    }
}

/// `Box: [40, 20]` as `Box: {size: [40, 20]}`, so that a change to another field leaves the size alone.
void SpellOutShorthand(ObjectPlan& plan, const NodePtr& key) {
    NodePtr written = plan.keys->Find(key->Text());
    const RegisteredClass* registered = RegisteredClass::Named(WithoutLabel(key->Text()));
    if (!written || written->IsMap() || written->IsNothing() || !registered ||
        registered->Info().shorthandField.empty()) {
        return;
    }
    const auto& source = written->GetSource();
    NodePtr field = Node::Scalar(source, std::string(registered->Info().shorthandField));
    plan.keys = Merge(plan.keys, Node::Map(source, {{key, Node::Map(source, {{field, written}})}}));
}

void RefuseStrayArguments(const Node& description) {
    if (NodePtr with = description.Find("with")) {
        with->Fail("'with' needs a 'use'");
    }
}

}  // namespace

template <class Expand>
auto Expander::Open(Documents::File& file, const Node* arguments, const Node& site, Expand expand) {
    // The file is not yet on the stack here: eight nested openings pass and the ninth fails.
    if (std::ranges::count(_open, &file) == mostNestingsOfOneFile) {
        site.Fail(fmt::format("'{}' uses itself", file.name));
    }
    _open.push_back(&file);
    auto expanded = expand(*ApplyParameters(Documents::Parse(file), arguments, site));
    _open.pop_back();
    return expanded;
}

ObjectPlan Expander::ExpandObject(Documents::File& file, const Node* arguments, const Node& site) {
    return Open(file, arguments, site, [&](const Node& body) {
        ObjectPlan plan = ExpandObject(body);
        // A template without a name of its own takes its file's name, even over one inherited
        // through 'use'.
        if (!body.Find("name")) {
            plan.name = file.name;
        }
        return plan;
    });
}

ObjectPlan Expander::ExpandObject(const Node& description) {
    ObjectPlan plan{"Object", Node::Map(description.GetSource(), {})};
    if (NodePtr use = description.Find("use")) {
        plan = ExpandObject(_documents.Find(DocumentKind::Template, *use), description.Find("with").get(), *use);
    } else {
        RefuseStrayArguments(description);
    }
    // Apply refuses 'use' and 'with', which are legal here but not in an override, so they are
    // taken out first.
    Apply(plan, *description.Without({"use", "with"}));
    return plan;
}

void Expander::Apply(ObjectPlan& plan, const Node& changes) {
    // Own keys are gathered here and merged after the loop, while children, overrides and removals
    // take effect in the order written. 'without: [Box]' beside a new Box therefore drops the
    // inherited one and keeps the new one.
    std::vector<Node::Entry> keys;
    for (const auto& [key, value] : changes.Entries()) {
        const std::string& name = key->Text();
        if (name == "name") {
            plan.name = value->Text();
        } else if (name == "children" || name == "objects") {
            for (const NodePtr& child : value->Items()) {
                plan.children.push_back(ExpandObject(*child));
            }
        } else if (name == "override") {
            for (const auto& [path, change] : value->Entries()) {
                Apply(FindDescendant(plan, *path), *change);
            }
        } else if (name == "without") {
            for (const NodePtr& removed : value->Items()) {
                Remove(plan, *removed);
            }
        } else if (name == "use" || name == "with") {
            key->Fail("an override cannot change what an object uses");
        } else if (!value->IsNothing() || !plan.keys->Find(name)) {
            if (value->IsMap()) {
                SpellOutShorthand(plan, key);
            }
            // An empty value gets here when the key is new: 'Box:' adds a behaviour, but leaves
            // one that is there already unchanged.
            keys.push_back({key, value});
        }
    }
    plan.keys = Merge(plan.keys, Node::Map(changes.GetSource(), std::move(keys)));
}

NodePtr Expander::ExpandAsset(Documents::File& file, const Node* arguments, const Node& site) {
    return Open(file, arguments, site, [this](const Node& body) { return ExpandAsset(body); });
}

NodePtr Expander::ExpandAsset(const Node& description) {
    NodePtr use = description.Find("use");
    if (!use) {
        RefuseStrayArguments(description);
        return description.shared_from_this();
    }
    NodePtr base = ExpandAsset(_documents.Find(DocumentKind::Asset, *use), description.Find("with").get(), *use);
    return Merge(base, description.Without({"use", "with"}));
}

}  // namespace Platform
