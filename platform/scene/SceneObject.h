#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

/// Whether a search of the hierarchy looks at inactive objects.
enum class Include { Active, Inactive };

enum class ContactPhase { Enter, Stay, Exit };

/// A thing in a scene: a name, a place, children and behaviours. Made by content, `Instantiate` or `World::Create`.
class SceneObject final : public Object {
public:
    static void Describe(Schema<SceneObject>& schema);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// "Canvas/Window/Title".
    std::string Path() const;
    std::string LogName() const override { return Path(); }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);

    /// From 0 to 31: a bit in the masks of cameras and queries.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer & 31; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object with its descendants after the current phase of the frame.
    void Destroy();
    void DestroyNow();

    // Hierarchy

    /// Empty at the top of a scene.
    Ref<SceneObject> Parent() const { return IsTopLevel() ? nullptr : _parent; }

    enum class Keep { WorldPlace, LocalPlace };

    /// Makes this the last child of `parent`; without one, the last object at the top of the active scene.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPlace);

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    std::vector<Ref<SceneObject>> Children() const;

    /// By names, as in "Panel/Title"; active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;

    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }

    /// Hierarchy order: a parent comes before its children, and they before its later siblings.
    bool ComesBefore(const SceneObject& other) const;

    /// Visits this object and its descendants in hierarchy order. The visit must leave the hierarchy as it is.
    template <class Visit>
    void ForEachInTree(Visit&& visit, Include include = Include::Inactive) {
        visit(*this);
        for (const auto& child : _children) {
            if (child->_activeSelf || include == Include::Inactive) {
                child->ForEachInTree(visit, include);
            }
        }
    }

    // Transform

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position) {
        _localPosition = position;
        MarkMoved();
    }
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// The product of the scales from the top down: exact unless a rotated object has an unevenly scaled parent.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const {
        if (_matrixIsStale) {
            RefreshMatrix();
        }
        return _localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }

    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Set whenever the object or an ancestor moves, turns or is scaled; whoever watches it clears it.
    bool HasChanged() const { return _hasChanged; }
    void ClearHasChanged() { _hasChanged = false; }

    // Behaviours

    /// On an active object the new behaviour's `HandleCreated` and `HandleEnabled` run before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added = behaviour.get();
        Attach(std::move(behaviour));
        return added;
    }
    void Attach(std::unique_ptr<Behaviour> behaviour);

    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return _behaviours; }

    /// The first behaviour that is a `T`, enabled or not. `T` may be a base class or an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& behaviour : _behaviours) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Looks at this object, then at its descendants in hierarchy order.
    template <class T>
    Ref<T> GetInChildren(Include include = Include::Active) {
        Ref<T> found;
        ForEachInTree([&found](SceneObject& object) { found = found ? found : object.Get<T>(); }, include);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) {
        std::vector<Ref<T>> found;
        ForEachInTree([&found](SceneObject& object) { object.Collect(found); }, include);
        return found;
    }

    /// Looks at this object, then at its ancestors from the nearest up.
    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    // Notices for the enabled behaviours, sent by the interface and the physics

    /// False when none of them has a hook for this kind of event.
    bool SendPointerEvent(const PointerEvent& event);
    void SendMouseDown();
    void SendContact(ContactPhase phase, Collider2D& other);

private:
    friend class Behaviour;
    friend class World;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    // Every scene hangs from a root object that only the world sees.
    bool IsTopLevel() const { return !_parent || !_parent->_parent; }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& behaviour : _behaviours) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) {
                found.push_back(match);
            }
        }
    }

    void MarkMoved() {
        _matrixIsStale = _hasChanged = true;
        if (!_children.empty()) {
            MarkChildrenMoved();
        }
    }
    void MarkChildrenMoved();
    void RefreshMatrix() const;

    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void Detach(Behaviour& behaviour);
    void AnnounceHierarchyChange();
    void RefreshActivity();
    void SpreadActivity(bool active);

    template <class Visit>
    void ForEachRunning(Visit visit);

    // What a move touches comes first, to share a cache line.
    Vec3 _localPosition;
    mutable bool _matrixIsStale = true;
    bool _hasChanged = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    std::vector<std::unique_ptr<SceneObject>> _children;

    SceneObject* _parent = nullptr;
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    int _layer = 0;
    mutable Mat4 _localToWorld;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    std::string _name;
    std::string _tag;
    RosterSeat _tagSeat;
    bool _dying = false;
    uint64_t _rank = 0;  // rises from one sibling to the next
};

}  // namespace Platform
