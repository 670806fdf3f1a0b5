#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/content/ClassInfo.h"
#include "platform/content/Node.h"
#include "platform/core/Math.h"

namespace Platform {

class Asset;
class Behaviour;
class ContentLibrary;
class EnumNames;
class ObjectTree;
class SceneObject;
struct AssetType;

/// Fills declared fields from the nodes of one scene, template or asset, and gathers every mistake it meets.
class Reader {
public:
    /// Without a tree, as in an asset, there are no objects and no places to refer to.
    explicit Reader(ContentLibrary& library, const ObjectTree* tree = nullptr) : _library(library), _tree(tree) {}

    ContentLibrary& Library() const { return _library; }

    /// Names are looked up from this object.
    void MoveTo(SceneObject& object) { _object = &object; }

    /// The behaviour whose fields are read from now on, which takes the assets that they name.
    void Fill(const Behaviour* behaviour) { _filling = behaviour; }

    void Read(bool& value, const Node& node);
    void Read(int& value, const Node& node);
    void Read(float& value, const Node& node);
    void Read(std::string& value, const Node& node);
    void Read(Vec2& value, const Node& node);     // [x, y], one number for both, or a place
    void Read(Vec3& value, const Node& node);     // [x, y, z], one number for all, or [x, y] or a place, which keep z
    void Read(Vec4& value, const Node& node);     // four numbers, or one for all
    void Read(Vec2Int& value, const Node& node);  // [x, y]
    void Read(Quat& value, const Node& node);     // degrees about z, or [x, y, z]
    void Read(Color& value, const Node& node);    // RRGGBB, RRGGBBAA, or three or four numbers
    void Read(Rect& value, const Node& node);     // [left, bottom, right, top]
    int ReadEnum(const EnumNames& names, const Node& node);

    /// A name or path, "." or ".."; or a template, as `{use: Name}` or written in place.
    SceneObject& ReadObject(const Node& node);

    /// The first fitting behaviour of such an object; "Door#second" takes the one written as `Class#second`.
    Behaviour& ReadBehaviour(const Node& node, const std::type_info& type, bool (*fits)(const Object&));

    Asset& ReadAsset(const Node& node, const AssetType& type);

    /// `key` is given for an element of a list that is written as a map.
    void ReadFields(void* object, const ClassInfo& info, const Node& node, const Node* key = nullptr);

    /// Notes a mistake of `step` and goes on.
    void Attempt(const std::function<void()>& step);

    /// Runs `step` when all fields are filled, unless there were mistakes by then.
    void Afterwards(std::function<void()> step);

    /// Runs what was put off, then throws the mistakes, if any, as one `ContentError`.
    void Finish();

private:
    void ReadField(BoundField field, const Node& node);
    void ReadNumbers(float* numbers, size_t fewest, size_t most, const Node& node);
    const Node& PlaceOr(const Node& node) const;

    const Behaviour* _filling = nullptr;
    ContentLibrary& _library;
    const ObjectTree* _tree;
    SceneObject* _object = nullptr;
    std::vector<std::function<void()>> _afterwards;
    std::vector<std::string> _mistakes;
};

}  // namespace Platform
