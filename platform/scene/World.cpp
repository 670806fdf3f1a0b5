/*
 * Keeps scene objects under nameless roots, one for the kept objects and one for each scene, and
 * lists behaviours by class, by hook and by whether they have started. Searches collect from these
 * lists or walk the roots, and the list searches then restore hierarchy order. Destruction has two
 * steps: DestroyNow ends an object's life, and the graveyard holds its memory until
 * ReleaseDestroyed. Hooks may create or destroy objects at nearly any point, so loops here go by
 * index, by snapshot or in rounds.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/core/Faults.h"

namespace Platform {
namespace {

// Destruction hooks may make objects whose own hooks make more; this many generations are plenty.
constexpr int mostTeardownRounds = 16;

// Gives behaviours of one object their order in a search. It scans the owner's list, so its cost
// grows with that list.
size_t IndexOnOwner(const Behaviour& behaviour) {
    const auto& all = behaviour.Owner().Behaviours();
    return std::ranges::find(all, &behaviour, &std::unique_ptr<Behaviour>::get) - all.begin();
}

}  // namespace

// The two roots must be added in this order, because the constants are also their indices.
World::World() : _backstage(new SceneObject("")) {
    _backstage->_activeSelf = false;
    _roots.push_back(MakeRoot(keptObjects));
    _roots.push_back(MakeRoot(activeScene));
}

// Members are destroyed in reverse order of declaration, which would end the lists and the
// graveyard before the roots. Clearing the roots here lets their objects go while those still
// exist.
World::~World() {
    _roots.clear();
    _backstage.reset();
    ReleaseDestroyed();
}

std::unique_ptr<SceneObject> World::MakeRoot(uint64_t rank) {
    std::unique_ptr<SceneObject> root(new SceneObject(""));
    root->_activeInHierarchy = true;
    root->_rank = rank;
    return root;
}

Ref<SceneObject> World::Create(std::string name, Ref<SceneObject> parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    // Taken first, because the move into the parent empties `object`.
    Ref created = object.get();
    (parent ? *parent : Get().ActiveRoot()).Adopt(std::move(object));
    return created;
}

void World::KeepAcrossScenes(SceneObject& object) {
    object.SetParent(Get()._roots[keptObjects].get());
}

// For "Window/Title" each object named "Window" is a candidate and "Title" is looked up below it.
// A "Window" without a fitting "Title" does not end the search; the next one is tried.
Ref<SceneObject> World::Find(std::string_view path, Include include) {
    size_t slash = path.find('/');
    Ref<SceneObject> found;
    auto consider = [&](SceneObject& object) {
        // Roots have no parent, which keeps them out of the results.
        if (!found && object._parent && object._name == path.substr(0, slash)) {
            Ref<SceneObject> match =
                slash == std::string_view::npos ? &object : object.FindChild(path.substr(slash + 1));
            // The object at the end of the path must itself be active, unless inactive ones are
            // included.
            found = match && (match->_activeInHierarchy || include == Include::Inactive) ? match : nullptr;
        }
    };
    for (const auto& root : Get()._roots) {
        root->ForEachInTree(consider, include);
    }
    return found;
}

// Keeps the earliest object in a single pass, as the roster itself promises no hierarchy order.
Ref<SceneObject> World::FindWithTag(std::string_view tag) {
    Ref<SceneObject> first;
    if (auto tagged = Get()._byTag.find(tag); tagged != Get()._byTag.end()) {
        tagged->second.ForEach([&first](SceneObject& object) {
            if (!first || object.ComesBefore(*first)) {
                first = &object;
            }
        });
    }
    return first;
}

std::vector<Ref<SceneObject>> World::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    if (auto tagged = Get()._byTag.find(tag); tagged != Get()._byTag.end()) {
        tagged->second.ForEach([&found](SceneObject& object) { found.emplace_back(&object); });
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) { return a->ComesBefore(*b); });
    return found;
}

// Each roster holds behaviours of one exact class, so a single sample answers for all of them: 500
// behaviours of 3 classes take 3 tests. `isWanted` must therefore depend on the class alone.
std::vector<Behaviour*> World::Search(bool (*isWanted)(const Object&)) {
    std::vector<Behaviour*> found;
    for (auto& [type, members] : _byClass) {
        if (Behaviour* sample = members.First(); sample && isWanted(*sample)) {
            members.ForEach([&found](Behaviour& behaviour) { found.push_back(&behaviour); });
        }
    }
    std::ranges::sort(found, [](const Behaviour* a, const Behaviour* b) {
        return a->_owner == b->_owner ? IndexOnOwner(*a) < IndexOnOwner(*b) : a->_owner->ComesBefore(*b->_owner);
    });
    return found;
}

void World::List(SceneObject& object) {
    if (!object._tag.empty()) {
        _byTag[object._tag].Add(object, object._tagSeat);
    }
}

// Looks up the roster by the current tag, so it must run before the tag changes.
void World::Unlist(SceneObject& object) {
    if (object._tagSeat.IsTaken()) {
        _byTag[object._tag].Remove(object._tagSeat);
    }
}

void World::List(Behaviour& behaviour) {
    if (behaviour._life != Behaviour::Life::Dying) {
        _byClass[typeid(behaviour)].Add(behaviour, behaviour._classSeat);
    }
}

// The dynamic class picks the roster. This must run before destruction reaches the base class,
// where typeid would name a different one.
void World::Unlist(Behaviour& behaviour) {
    if (behaviour._classSeat.IsTaken()) {
        _byClass[typeid(behaviour)].Remove(behaviour._classSeat);
    }
}

void World::UnloadScenes() {
    DestroyRootsFrom(activeScene);
    // Lets the next AddScene fill the active scene instead of adding another.
    _activeSceneIsVacant = true;
}

void World::DestroyRootsFrom(size_t first) {
    for (int round = 0; round < mostTeardownRounds; ++round) {
        // One doomed parent takes all the scenes, so all are disabled before any is destroyed. What their hooks
        // create lands in the emptied roots and goes in the next round.
        std::unique_ptr<SceneObject> doomed = MakeRoot(_roots.size());
        // Going backwards and inserting at the front keeps the scenes in order: with a, b in the
        // first and c in the second, the list is c, then a, b, c.
        for (size_t i = _roots.size(); i-- > first;) {
            auto& children = _roots[i]->_children;
            doomed->_children.insert(doomed->_children.begin(), std::make_move_iterator(children.begin()),
                                     std::make_move_iterator(children.end()));
            children.clear();
        }
        // Drops the emptied roots of added scenes; the kept objects and the active scene keep
        // theirs.
        _roots.resize(activeScene + 1);
        if (doomed->_children.empty()) {
            return;
        }
        // Children of different scenes can share a rank, so they are numbered anew under their
        // common parent.
        for (size_t i = 0; i < doomed->_children.size(); ++i) {
            doomed->_children[i]->_parent = doomed.get();
            doomed->_children[i]->_rank = i;
        }
        doomed->DestroyNow();
        _graveyard.push_back(std::move(doomed));
    }
    ReportFault("objects keep making new objects while they are destroyed");
}

// Works in two passes. The first attaches every child and spreads activity, the second settles the
// behaviours this affected, so that a hook already finds the whole scene in place.
void World::AddScene(SceneObject& built, const std::function<void()>& beforeHooks) {
    if (!std::exchange(_activeSceneIsVacant, false)) {
        _roots.push_back(MakeRoot(_roots.size()));
    }
    // Right in both cases: while the active scene is vacant, no added scene follows it.
    SceneObject& root = *_roots.back();
    size_t first = _affected.size();
    for (auto& child : std::exchange(built._children, {})) {
        child->_parent = &root;
        // Ranks only need to rise, so gaps do no harm: after a last child of rank 4 comes 5.
        child->_rank = root._children.empty() ? 0 : root._children.back()->_rank + 1;
        child->MarkMoved();
        if (child->_activeSelf) {
            child->SpreadActivity(true);
        }
        root._children.push_back(std::move(child));
    }
    built.DestroyNow();

    // Marks the end of this scene's share of the stack before foreign code can push more. The loop
    // goes by index because a hook may make the vector grow.
    size_t end = _affected.size();
    Guarded(nullptr, beforeHooks);
    for (size_t i = first; i < end; ++i) {
        _affected[i]->Settle();
    }
    _affected.resize(first);
}

// Starting one behaviour may create others, hence the repetition. It ends only if Start takes a
// behaviour off the roster.
void World::StartNewBehaviours() {
    while (_unstarted.Size() > 0) {
        _unstarted.ForEach([](Behaviour& behaviour) { behaviour.Start(); });
    }
}

template <Behaviour::FrameHook hook, void (Behaviour::*handler)()>
void World::RunHooks() {
    _withHook[hook].ForEach([this](Behaviour& behaviour) {
        Guarded(&behaviour, [&behaviour] { (behaviour.*handler)(); });
        // The flag is shared by all hooks of a behaviour, so it is cleared before another hook can
        // read it. The hook is then recorded as absent, number 2 as the bit of value 4, and its
        // seat is given up, which spares later calls.
        if (behaviour._unhandled) {
            behaviour._unhandled = false;
            behaviour._absentHooks |= 1 << hook;
            _withHook[hook].Remove(behaviour._hookSeats[hook]);
        }
    });
}

void World::RunPhysicsStepHooks() {
    RunHooks<Behaviour::physicsStepHook, &Behaviour::HandlePhysicsStep>();
}

void World::RunFrameHooks() {
    RunHooks<Behaviour::frameHook, &Behaviour::HandleFrame>();
}

void World::RunLateFrameHooks() {
    RunHooks<Behaviour::lateFrameHook, &Behaviour::HandleLateFrame>();
}

void World::RunDebugInterfaceHooks() {
    RunHooks<Behaviour::debugInterfaceHook, &Behaviour::HandleDebugInterface>();
}

// Works on a snapshot, so behaviours made by a visit are not told, and one that stopped running
// before its turn is skipped. The pointers are plain, so a visit must not lead to
// ReleaseDestroyed.
template <class Visit>
void World::Broadcast(Visit visit) {
    for (Behaviour* behaviour : Search(IsA<Behaviour>)) {
        if (behaviour->_running) {
            Guarded(behaviour, [&] { visit(*behaviour); });
        }
    }
}

void World::SendFocusChanged(bool hasFocus) {
    Broadcast([hasFocus](Behaviour& behaviour) { behaviour.HandleFocusChanged(hasFocus); });
}

void World::SendGizmos() {
    Broadcast([](Behaviour& behaviour) { behaviour.HandleGizmos(); });
}

void World::DestroyDoomed() {
    // Destroying may doom more objects. They join the end and go in this same pass, and each entry
    // is copied out because the vector may move.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        auto [object, behaviour] = _doomed[i];
        if (object) {
            object->DestroyNow();
        } else if (behaviour) {
            behaviour->DestroyNow();
        }
    }
    _doomed.clear();
}

void World::ReleaseDestroyed() {
    // One by one: what is released may drop objects of its own.
    while (!_graveyard.empty()) {
        std::unique_ptr<Object> released = std::move(_graveyard.back());
        // The slot is gone before the object is freed at the end of the round, so its destructor
        // can add to the graveyard.
        _graveyard.pop_back();
    }
}

// All behaviours hear of the end before anything is destroyed. Scenes go ahead of the kept
// objects, so their hooks can still reach those; the second sweep also takes what has since
// appeared in the active scene.
void World::Shutdown() {
    Broadcast([](Behaviour& behaviour) { behaviour.HandleQuit(); });
    DestroyRootsFrom(activeScene);
    DestroyRootsFrom(keptObjects);
    ReleaseDestroyed();
}

}  // namespace Platform
