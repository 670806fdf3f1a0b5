#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/Expander.h"

namespace Platform {

class Behaviour;
class ContentLibrary;
class Reader;
class RegisteredClass;
class SceneObject;

/// "Door" of "Door#second".
std::string_view WithoutLabel(std::string_view name);

/// "#second" of "Door#second"; empty without one.
std::string_view LabelOf(std::string_view name);

/// Turns a plan into objects: first all of them with their behaviours, then their fields, so any can name any other.
class ObjectTree {
public:
    /// `root` becomes the plan's top object. It must not be active. Throws all mistakes as one `ContentError`.
    static void Build(const ObjectPlan& plan, SceneObject& root, ContentLibrary& library);

    /// A path starts with ".", ".." or a name. The name is the nearest of its kind: among the descendants of `from`,
    /// failing that among those of its parent, and so on up; of several there, the least deep.
    SceneObject& FindObject(const Node& path, SceneObject& from) const;

    const Node* FindPlace(std::string_view name) const;
    bool HasLabel(const Behaviour& behaviour, std::string_view label) const;

private:
    struct Unfilled {
        Behaviour* behaviour;
        const RegisteredClass* registered;
        const Node::Entry* written;
    };

    void Create(const ObjectPlan& plan, SceneObject& object, Reader& reader);
    void AddBehaviour(const Node::Entry& written, SceneObject& object, Reader& reader);
    void ReadSetting(const Node::Entry& written, SceneObject& object, Reader& reader);
    SceneObject* Nearest(std::string_view name, const SceneObject& from, const Node& site) const;

    SceneObject* _root = nullptr;
    NodePtr _places;
    std::unordered_map<std::string_view, std::vector<SceneObject*>> _byName;
    std::vector<Unfilled> _behaviours;
};

}  // namespace Platform
