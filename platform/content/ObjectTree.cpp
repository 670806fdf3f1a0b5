/*
 * Builds scene objects from a plan in two passes. Create walks the plan depth first, names and
 * places the objects, attaches their behaviours with the fields still unread and notes them in
 * _behaviours; Build then has the reader fill in those fields. The reader holds a pointer to the
 * tree, whose lookups by path, place or label rest on what the first pass gathered. The tree keeps
 * pointers into the plan and lives no longer than Build.
 */
#include "platform/content/ObjectTree.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include <fmt/core.h>

#include "platform/content/ContentLibrary.h"
#include "platform/content/Reader.h"
#include "platform/content/Symbols.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

// Counts the steps up to ancestor, which must be object itself or above it; otherwise the walk
// runs past the top.
int DepthBelow(const SceneObject& ancestor, const SceneObject& object) {
    return &object == &ancestor ? 0 : 1 + DepthBelow(ancestor, *object.Parent());
}

}  // namespace

std::string_view WithoutLabel(std::string_view name) {
    return name.substr(0, name.find('#'));
}

std::string_view LabelOf(std::string_view name) {
    // The label keeps its '#': Box#left gives #left, and Box an empty view.
    return name.substr(WithoutLabel(name).size());
}

void ObjectTree::Build(const ObjectPlan& plan, SceneObject& root, ContentLibrary& library) {
    ObjectTree tree;
    tree._root = &root;
    tree._places = plan.keys->Find("places");
    Reader reader(library, &tree);
    tree.Create(plan, root, reader);
    // Fields may name objects anywhere in the tree, so they are read when all of it exists.
    for (const Unfilled& unfilled : tree._behaviours) {
        reader.MoveTo(unfilled.behaviour->Owner());
        reader.Fill(unfilled.behaviour);
        reader.Attempt([&] {
            reader.ReadFields(dynamic_cast<void*>(unfilled.behaviour), unfilled.registered->Info(),
                              *unfilled.written->value);
        });
    }
    reader.Fill(nullptr);
    reader.Finish();
}

void ObjectTree::Create(const ObjectPlan& plan, SceneObject& object, Reader& reader) {
    object.SetName(plan.name);
    _byName[plan.name].push_back(&object);
    for (const Node::Entry& written : plan.keys->Entries()) {
        // A capital first letter marks a behaviour class, anything else a setting. The cast
        // matters because isupper is undefined for negative characters.
        bool isClass = std::isupper(static_cast<unsigned char>(written.key->Text()[0]));
        reader.Attempt([&] { isClass ? AddBehaviour(written, object, reader) : ReadSetting(written, object, reader); });
    }
    for (const ObjectPlan& child : plan.children) {
        Create(child, *World::Create({}, &object), reader);
    }
}

void ObjectTree::AddBehaviour(const Node::Entry& written, SceneObject& object, Reader& reader) {
    const RegisteredClass* registered = RegisteredClass::Named(WithoutLabel(written.key->Text()));
    if (!registered || registered->GetKind() != RegisteredClass::Kind::Behaviour) {
        written.key->Expected("a behaviour class");
    }
    object.Attach(registered->Create<Behaviour>());
    _behaviours.push_back({object.Behaviours().back().get(), registered, &written});
    if (Symbols* symbols = reader.Library().GatheredSymbols()) {
        symbols->Declare("behaviour", registered->Name());
    }
}

void ObjectTree::ReadSetting(const Node::Entry& written, SceneObject& object, Reader& reader) {
    const std::string& key = written.key->Text();
    const Node& value = *written.value;
    auto read = [&](auto initial) {
        reader.Read(initial, value);
        return initial;
    };
    if (key == "at") {
        object.SetLocalPosition(read(Vec3(0)));
    } else if (key == "rotation") {
        object.SetLocalRotation(read(Quat()));
    } else if (key == "scale") {
        object.SetLocalScale(read(Vec3(1)));
    } else if (key == "active") {
        object.SetActive(value.Bool());
    } else if (key == "layer") {
        if (value.Int() < 0 || value.Int() > 31) {
            value.Expected("a layer from 0 to 31");
        }
        object.SetLayer(value.Int());
    } else if (key == "tag") {
        object.SetTag(value.Text());
        if (Symbols* symbols = reader.Library().GatheredSymbols()) {
            symbols->Declare("scene tag", value);
        }
    } else if (key != "places" || &object != _root) {
        // 'places' passes silently on the root, where Build has taken it already, and is refused
        // elsewhere.
        written.key->Expected(
            "a behaviour class or one of name, use, with, at, rotation, scale, active, tag, layer, children, "
            "override, without");
    }
}

SceneObject* ObjectTree::Nearest(std::string_view name, const SceneObject& from, const Node& site) const {
    auto named = _byName.find(name);
    if (named == _byName.end()) {
        return nullptr;
    }
    // Widens the scope from the starting object upwards until one holds the name; within a scope
    // the shallowest object wins. An unknown name has to return above, since a match or a tie is
    // what ends this loop.
    for (const SceneObject* scope = &from;; scope = scope->Parent().Get()) {
        SceneObject* best = nullptr;
        int bestDepth = INT_MAX;
        bool tied = false;
        for (SceneObject* candidate : named->second) {
            // Candidates outside the scope get INT_MAX. While nothing is found bestDepth is
            // INT_MAX too, and the test of best below keeps them from counting as a tie. Depths 2,
            // 2, 1 first tie, then settle on the 1.
            if (int depth = candidate->IsWithin(*scope) ? DepthBelow(*scope, *candidate) : INT_MAX; depth < bestDepth) {
                best = candidate;
                bestDepth = depth;
                tied = false;
            } else if (best && depth == bestDepth) {
                tied = true;
            }
        }
        if (tied) {
            site.Fail(fmt::format("several objects inside '{}' are named '{}'", scope->Name(), name));
        }
        if (best) {
            return best;
        }
    }
}

SceneObject& ObjectTree::FindObject(const Node& path, SceneObject& from) const {
    std::string_view rest = WithoutLabel(path.Text());
    SceneObject* object = &from;
    // In Door/Handle, Door is searched outwards and Handle is a child of it. After a first '..' or
    // '.' the following names are children too, and an empty path gives the starting object
    // itself.
    for (bool first = true; object && !rest.empty(); first = false) {
        std::string_view step = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(rest.size(), step.size() + 1));
        if (step == "..") {
            // A path cannot climb out of the built tree.
            object = object == _root ? nullptr : object->Parent().Get();
        } else if (step != ".") {
            object = first ? Nearest(step, from, path) : object->FindChild(step).Get();
        }
    }
    if (!object) {
        path.Fail(fmt::format("there is no object '{}'", path.Text()));
    }
    return *object;
}

const Node* ObjectTree::FindPlace(std::string_view name) const {
    return _places ? _places->Find(name).get() : nullptr;
}

bool ObjectTree::HasLabel(const Behaviour& behaviour, std::string_view label) const {
    // A behaviour that this tree did not build has no label, not even an empty one.
    auto built = std::ranges::find(_behaviours, &behaviour, &Unfilled::behaviour);
    return built != _behaviours.end() && LabelOf(built->written->key->Text()) == label;
}

}  // namespace Platform
