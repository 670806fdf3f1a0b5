/*
 * Keeps the tree of scene objects, in which each parent owns its children, along with their
 * activity, transforms and behaviours. A change of parent passes the owning pointer from
 * `LeaveParent` to `Adopt`, which marks matrices stale, announces the change and brings activity
 * in line. Hooks can change the tree or the behaviours while a loop is under way, so loops that
 * run them mostly work on pointers gathered beforehand. Destroyed objects and detached behaviours
 * go to the world's graveyard, which keeps those pointers valid meanwhile.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Faults.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
    }
    return value;
}

}  // namespace

void SceneObject::Describe(Schema<SceneObject>& schema) {
    schema.Operation("SetActive", &SceneObject::SetActive);
    schema.Operation("Destroy", &SceneObject::Destroy);
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return IsTopLevel() ? _name : _parent->Path() + '/' + _name;
}

void SceneObject::SetTag(std::string tag) {
    World::Get().Unlist(*this);
    _tag = std::move(tag);
    // An inactive object stays unlisted; `SpreadActivity` lists it when it wakes, with the tag it
    // has by then.
    if (_activeInHierarchy) {
        World::Get().List(*this);
    }
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Setting the flag under an inactive parent gives false again, so nothing runs until the
    // parent wakes.
    bool active = _activeSelf && !_dying && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) {
        return;
    }
    // The whole tree changes before any hook runs, so that hooks find all of it as it will be.
    std::vector<Behaviour*>& affected = World::Get()._affected;
    // The list is shared as a stack. If this call uses entries 0 to 2, a hook that switches
    // another object with two behaviours uses 3 and 4 and cuts back to 3. Entries are reached by
    // index because such growth can move the storage.
    size_t first = affected.size();
    SpreadActivity(active);
    for (size_t i = first, end = affected.size(); i < end; ++i) {
        affected[i]->Settle();
    }
    affected.resize(first);
}

void SceneObject::SpreadActivity(bool active) {
    World& world = World::Get();
    _activeInHierarchy = active;
    active ? world.List(*this) : world.Unlist(*this);
    for (const auto& behaviour : _behaviours) {
        active ? world.List(*behaviour) : world.Unlist(*behaviour);
        world._affected.push_back(behaviour.get());
    }
    for (const auto& child : _children) {
        // A child that is switched off or dying is inactive whatever its parent does, and so is
        // all below it.
        if (child->_activeSelf && !child->_dying) {
            child->SpreadActivity(active);
        }
    }
}

void SceneObject::Destroy() {
    World::Get()._doomed.push_back({.object = this});
}

void SceneObject::DestroyNow() {
    if (_dying) {
        return;
    }
    // Set first, so that `RefreshActivity` finds the object inactive and runs the disabling hooks
    // for the whole tree before any `HandleDestroyed`.
    _dying = true;
    RefreshActivity();

    std::vector<Behaviour*> behaviours;
    // Only gathers: the hooks in `Retire` may alter the tree, which a visit does not allow.
    // Marking the descendants makes a `DestroyNow` on one of them from a hook do nothing.
    ForEachInTree([&behaviours](SceneObject& object) {
        object._dying = true;
        for (const auto& behaviour : object._behaviours) {
            behaviours.push_back(behaviour.get());
        }
    });
    for (Behaviour* behaviour : behaviours) {
        behaviour->Retire();
    }

    // References hold until here: a destruction hook can still reach what is destroyed along with it.
    ForEachInTree([](SceneObject& object) {
        object.Expire();
        for (const auto& behaviour : object._behaviours) {
            behaviour->Expire();
        }
    });
    if (_parent) {
        // The whole subtree goes along, since each object owns its children. Its memory must last,
        // as the call may come from a hook of one of its own behaviours.
        World::Get()._graveyard.push_back(LeaveParent());
    }
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject& newParent = parent ? *parent : World::Get().ActiveRoot();
    // A cycle would leave the subtree owning itself, and the walks up the parents would not end.
    if (newParent.IsWithin(*this)) {
        throw std::invalid_argument(Path() + " cannot become a child of itself");
    }
    if (_dying) {
        return;
    }
    // Worked out before leaving, since the world values are read through the old parent. A world
    // scale of 6 under a parent scaled by 2 becomes a local 3. Under the same parent only the
    // sibling order changes.
    if (keep == Keep::WorldPlace && &newParent != _parent) {
        _localPosition = newParent.InverseTransformPoint(Position());
        _localRotation = glm::inverse(newParent.Rotation()) * Rotation();
        _localScale = DivideOrZero(WorldScale(), newParent.WorldScale());
    }
    newParent.Adopt(LeaveParent());
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    // Ranks need only rise, so gaps are fine: after 0, 1, 2 lose the 1, the next child gets 3.
    child->_rank = _children.empty() ? 0 : _children.back()->_rank + 1;
    SceneObject& adopted = *_children.emplace_back(std::move(child));
    adopted.MarkMoved();
    adopted.AnnounceHierarchyChange();
    // A parent on its way out may have gathered its tree already and would miss the newcomer, so
    // that is destroyed here.
    if (_dying) {
        adopted.DestroyNow();
    } else {
        adopted.RefreshActivity();
    }
}

// Leaves `_parent` pointing at the old parent: `SetSiblingIndex` still uses it, and `Adopt`
// overwrites it.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.emplace_back(child.get());
    }
    return children;
}

// For "Panel/Title", finds the child "Panel" and asks it for "Title". The first child with a
// matching name decides: a later sibling of the same name is not tried when the rest of the path
// fails.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    // A binary search, which holds only while ranks rise along the list.
    auto place = std::ranges::lower_bound(siblings, _rank, {}, [](const auto& sibling) { return sibling->_rank; });
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (_dying) {
        return;
    }
    auto& siblings = _parent->_children;
    std::unique_ptr<SceneObject> self = LeaveParent();
    // The count no longer includes this object: with 4 siblings, `SetAsLastSibling` passes 4,
    // which is clamped to 3, the end of the remaining three.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    for (size_t i = 0; i < siblings.size(); ++i) {
        // An insertion in the middle breaks the rising order that `SiblingIndex` and `ComesBefore`
        // rely on, so all ranks are dealt anew.
        siblings[i]->_rank = i;
    }
    AnnounceHierarchyChange();
}

void SceneObject::AnnounceHierarchyChange() {
    ForEachInTree([](SceneObject& object) {
        for (const auto& behaviour : object._behaviours) {
            behaviour->HandleHierarchyChanged();
        }
    });
}

bool SceneObject::ComesBefore(const SceneObject& other) const {
    auto depthOf = [](const SceneObject* object) {
        int depth = 0;
        for (; object->_parent; object = object->_parent) {
            ++depth;
        }
        return depth;
    };
    const SceneObject* mine = this;
    const SceneObject* theirs = &other;
    // The deeper object first climbs to the depth of the other: from depths 3 and 1, `mine` goes
    // up two levels.
    int deeperBy = depthOf(mine) - depthOf(theirs);
    for (int i = deeperBy; i > 0; --i) {
        mine = mine->_parent;
    }
    for (int i = deeperBy; i < 0; ++i) {
        theirs = theirs->_parent;
    }
    // Meeting here means that one holds the other, or that both are the same. The shallower one
    // comes first; an object does not come before itself.
    if (mine == theirs) {
        return deeperBy < 0;
    }
    // Both climb in step until they are siblings, whose ranks decide. This ends at the roots at
    // the latest, where both parents are null.
    while (mine->_parent != theirs->_parent) {
        mine = mine->_parent;
        theirs = theirs->_parent;
    }
    return mine->_rank < theirs->_rank;
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkMoved();
}

// The recursion stops below the scene's root, whose own transform is left out, as in `WorldScale`
// and `RefreshMatrix`.
Quat SceneObject::Rotation() const {
    return IsTopLevel() ? _localRotation : _parent->Rotation() * _localRotation;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(IsTopLevel() ? position : _parent->InverseTransformPoint(position));
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(IsTopLevel() ? rotation : glm::inverse(_parent->Rotation()) * rotation);
}

Vec3 SceneObject::WorldScale() const {
    return IsTopLevel() ? _localScale : _parent->WorldScale() * _localScale;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = IsTopLevel() ? world : _parent->InverseTransformPoint(world);
    // Undoes the move, the turn and the scale, in that order. With position x 10, no turn and
    // scale 2, a parent-space x of 16 gives 6, then 3. The conjugate is the inverse only for a
    // unit quaternion.
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

// Goes through the whole subtree even where matrices are stale already, because `_hasChanged` may
// have been cleared since.
void SceneObject::MarkChildrenMoved() {
    for (const auto& child : _children) {
        child->MarkMoved();
    }
}

void SceneObject::RefreshMatrix() const {
    glm::mat3 turn = glm::mat3_cast(_localRotation);
    Mat4 local(Vec4(turn[0] * _localScale.x, 0), Vec4(turn[1] * _localScale.y, 0), Vec4(turn[2] * _localScale.z, 0),
               Vec4(_localPosition, 1));
    // Asking the parent for its matrix refreshes any stale ancestors first.
    _localToWorld = IsTopLevel() ? local : _parent->LocalToWorld() * local;
    _matrixIsStale = false;
}

void SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->_owner = this;
    Behaviour& attached = *_behaviours.emplace_back(std::move(behaviour));
    // On an object that has expired the behaviour expires too, without any hook. On an inactive
    // one it stays `Built` until `SpreadActivity` reaches it.
    if (!IsAlive()) {
        attached.Expire();
    } else if (_activeInHierarchy) {
        World::Get().List(attached);
        attached.Settle();
    }
}

void SceneObject::Detach(Behaviour& behaviour) {
    auto place = std::ranges::find(_behaviours, &behaviour, &std::unique_ptr<Behaviour>::get);
    World::Get()._graveyard.push_back(std::move(*place));
    // Erases an emptied pointer, as ownership has already passed to the graveyard.
    _behaviours.erase(place);
}

// Visits the behaviours present at the start, using the shared list as `RefreshActivity` does.
// `_running` is tested just before each visit, since an earlier hook may have disabled a later
// behaviour.
template <class Visit>
void SceneObject::ForEachRunning(Visit visit) {
    std::vector<Behaviour*>& affected = World::Get()._affected;
    size_t first = affected.size();
    for (const auto& behaviour : _behaviours) {
        affected.push_back(behaviour.get());
    }
    for (size_t i = first, end = affected.size(); i < end; ++i) {
        if (Behaviour* behaviour = affected[i]; behaviour->_running) {
            Guarded(behaviour, [&] { visit(*behaviour); });
        }
    }
    affected.resize(first);
}

bool SceneObject::SendPointerEvent(const PointerEvent& event) {
    bool handled = false;
    // Does not stop at the first taker: each running behaviour gets the event.
    ForEachRunning([&](Behaviour& behaviour) { handled |= behaviour.Receive(event); });
    return handled;
}

void SceneObject::SendMouseDown() {
    ForEachRunning([](Behaviour& behaviour) { behaviour.HandleMouseDown(); });
}

void SceneObject::SendContact(ContactPhase phase, Collider2D& other) {
    ForEachRunning([&](Behaviour& behaviour) {
        switch (phase) {
            case ContactPhase::Enter: return behaviour.HandleContactEnter(other);
            case ContactPhase::Stay: return behaviour.HandleContactStay(other);
            case ContactPhase::Exit: return behaviour.HandleContactExit(other);
        }
    });
}

}  // namespace Platform
