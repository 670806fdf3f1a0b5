#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Service.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

/// The objects of all loaded scenes: makes them, finds them, runs their hooks and releases them.
///
/// Searches return active objects in hierarchy order; the objects kept across scenes come first.
class World final : public Service<World> {
public:
    World();
    ~World();

    /// A new, active object: the last child of `parent`, or without one the last at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

    /// Moves the object to the top level, where no change of scene touches it.
    static void KeepAcrossScenes(SceneObject& object);

    /// By name, or by a path that starts with one, as in "Window/Title". Walks the scenes, so keep what it finds.
    static Ref<SceneObject> Find(std::string_view path, Include include = Include::Active);

    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    /// The first behaviour on an active object that is a `T`, enabled or not. `T` may be a base or an interface.
    template <class T>
    static Ref<T> Find() {
        std::vector<Behaviour*> found = Get().Search(IsA<T>);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }

    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (Behaviour* behaviour : Get().Search(IsA<T>)) {
            found.emplace_back(dynamic_cast<T*>(behaviour));
        }
        return found;
    }

    // Scenes, for the loader

    /// A parent that is never active. Templates live here, and scenes and copies while they are being built.
    SceneObject& Backstage() { return *_backstage; }

    /// Disables, then destroys, every object that is not kept across scenes.
    void UnloadScenes();

    /// Makes the children of `built` a scene. `beforeHooks` runs when they can be found but none has woken yet.
    void AddScene(SceneObject& built, const std::function<void()>& beforeHooks);

    // The frame, for the application

    void StartNewBehaviours();
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunLateFrameHooks();
    void RunDebugInterfaceHooks();
    void SendFocusChanged(bool hasFocus);
    void SendGizmos();

    /// Ends a phase of the frame: carries out `Destroy`.
    void DestroyDoomed();

    /// Frees what was destroyed. Only between frames, when no code of those objects can be running.
    void ReleaseDestroyed();

    /// Tells every behaviour that the application quits, then destroys everything.
    void Shutdown();

private:
    friend class Behaviour;
    friend class SceneObject;
    friend struct ReleaseBetweenFrames;

    struct Doomed {
        Ref<SceneObject> object;
        Ref<Behaviour> behaviour;
    };

    std::vector<Behaviour*> Search(bool (*isWanted)(const Object&));
    std::unique_ptr<SceneObject> MakeRoot(uint64_t rank);
    SceneObject& ActiveRoot() { return *_roots[activeScene]; }
    void DestroyRootsFrom(size_t first);

    void List(SceneObject& object);
    void Unlist(SceneObject& object);
    void List(Behaviour& behaviour);
    void Unlist(Behaviour& behaviour);

    template <Behaviour::FrameHook hook, void (Behaviour::*handler)()>
    void RunHooks();

    template <class Visit>
    void Broadcast(Visit visit);

    // The objects kept across scenes, the active scene, then the scenes added to it.
    static constexpr size_t keptObjects = 0;
    static constexpr size_t activeScene = 1;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::unique_ptr<SceneObject> _backstage;
    bool _activeSceneIsVacant = true;

    Roster<Behaviour> _unstarted;
    Roster<Behaviour> _withHook[Behaviour::frameHookCount];
    std::unordered_map<std::type_index, Roster<Behaviour>> _byClass;
    std::map<std::string, Roster<SceneObject>, std::less<>> _byTag;

    std::vector<Behaviour*> _affected;  // a stack of the behaviours that nested deliveries have yet to reach
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
};

}  // namespace Platform
