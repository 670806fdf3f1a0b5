/*
 * Keeps an icon for each level object that offers one of a configured list of tasks. The drawer
 * listens to level object events, takes an icon from the prefab cache at the end of the frame and
 * gives it back once the object stops offering such a task or is disabled. In between the icon
 * looks after itself, choosing its sprite anew on navigation and resource events. The object
 * stored in the icon is also the key by which the drawer finds it again.
 */
#include <algorithm>

#include "engine/game/level/Level.h"
#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "engine/utils/cache/PrefabsCache.h"
#include "game/level/marks/Placement.h"
#include "game/level/orders/Bases.h"
#include "platform/content/Schema.h"
#include "platform/render/Sprite.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {

/// An icon in the interface that is bright while its object's first task can be ordered.
class UpgradeIndicator final : public Behaviour {
public:
    static void Describe(Schema<UpgradeIndicator>& schema) {
        schema.Field("image", &UpgradeIndicator::_image).Required();
        schema.Field("activeSprite", &UpgradeIndicator::_activeSprite);
        schema.Field("inactiveSprite", &UpgradeIndicator::_inactiveSprite);
    }

    const Ref<LevelObject>& GetLevelObject() const { return _levelObject; }

    // The object must not be null, as it is dereferenced at once. The image is chosen here as
    // well, because the icon may come from the cache and the next event may be far off.
    void SetLevelObject(Ref<LevelObject> levelObject) {
        _levelObject = levelObject;
        _workComponent = levelObject->Owner().Get<WorkComponent>();
        UpdateImage();
    }

private:
    void HandleEnabled() override {
        Listen(this, &UpgradeIndicator::OnNavGraphEvent);
        Listen(this, &UpgradeIndicator::OnResourceEvent);
    }

    void HandleDisabled() override {
        StopListening(this, &UpgradeIndicator::OnNavGraphEvent);
        StopListening(this, &UpgradeIndicator::OnResourceEvent);
    }

    void OnNavGraphEvent(const NavGraphEvent&) { UpdateImage(); }
    void OnResourceEvent(const ResourceValueEvent&) { UpdateImage(); }

    void UpdateImage() {
        // An icon can hear events before SetLevelObject has run. The work component is then empty,
        // so the object is not touched and the inactive sprite is chosen.
        const LevelObjectState* state = _workComponent ? _levelObject->CurrentState() : nullptr;
        Ref<NavGraphPoint> base = FindBasePoint();
        // Each test guards the next: the state before its tasks, a filled list before its front,
        // the base before it is dereferenced. Only the first task counts, however many the state
        // has.
        const bool available = state && !state->Tasks().empty() && base && CanReach(*_workComponent, *base) &&
                               state->Tasks().front()->IsTaskAvailable(_levelObject);
        _image->SetSprite(available ? _activeSprite : _inactiveSprite);
    }

    Ref<Picture> _image;
    Ref<Sprite> _activeSprite;
    Ref<Sprite> _inactiveSprite;

    Ref<LevelObject> _levelObject;
    Ref<WorkComponent> _workComponent;
};

/// Puts an `UpgradeIndicator` on every object that enters a state with one of its tasks.
class UpgradeIndicatorDrawer final : public Behaviour {
public:
    static void Describe(Schema<UpgradeIndicatorDrawer>& schema) {
        schema.Field("icon", &UpgradeIndicatorDrawer::_icon).Required();
        schema.Field("tasks", &UpgradeIndicatorDrawer::_tasks);
    }

private:
    void HandleStarted() override {
        _iconCachable = _icon->Get<CachablePrefab>();
        Listen(this, &UpgradeIndicatorDrawer::OnLevelObjectEvent);
    }

    void OnLevelObjectEvent(const LevelObjectEvent& event) {
        const bool changed = event.EventSubtype() == LevelObjectEventType::StateChanged;
        // A change from one offering state to another also comes here; ShowIndicator then finds
        // the icon already in place and leaves it.
        if (changed && OffersUpgrade(event.Target())) {
            StartRoutine(ShowIndicator(event.Target()));
        } else if (changed || event.EventSubtype() == LevelObjectEventType::Disabled) {
            HideIndicator(event.Target());
        }
    }

    // One task that is both in the configured list and allowed by the level is enough. A null
    // object or one without a state offers nothing.
    bool OffersUpgrade(Ref<LevelObject> levelObject) const {
        const LevelObjectState* state = levelObject ? levelObject->CurrentState() : nullptr;
        return state && std::ranges::any_of(state->Tasks(), [this](const Ref<Task>& task) {
                   return std::ranges::count(_tasks, task) > 0 && Level::Instance()->IsTaskAllowed(task);
               });
    }

    // Gives an iterator so that HideIndicator can erase the entry; it holds only until the list
    // changes. Empty references in the list are skipped.
    auto IndicatorOf(Ref<LevelObject> levelObject) {
        return std::ranges::find_if(_existingIndocators,
                                    [&](const auto& icon) { return icon && icon->GetLevelObject() == levelObject; });
    }

    Routine ShowIndicator(Ref<LevelObject> levelObject) {
        co_await EndOfFrame();
        // The state may have changed again during the wait, and two events in one frame start two
        // routines. The first adds the icon, and the second finds it here and ends.
        if (IndicatorOf(levelObject) != _existingIndocators.end() || !OffersUpgrade(levelObject)) {
            co_return;
        }
        Ref<SceneObject> icon = PrefabsCache::Instance()->GetCachedInstanceForPrefab(_iconCachable, &Owner());
        _existingIndocators.emplace_back(icon->Get<UpgradeIndicator>())->SetLevelObject(levelObject);
        Placement placement = Placement::Of(*levelObject, _icon, {1, 1, 0});
        // Must come before Apply. An authored offset grows with the object: 0.5 at a scale of 2
        // becomes 1.
        if (placement.authored) {
            placement.offset *= levelObject->Owner().LocalScale().x;
        }
        placement.Apply(*icon);
    }

    void HideIndicator(Ref<LevelObject> levelObject) {
        Ref<PrefabsCache> cache = PrefabsCache::Instance();
        if (auto icon = IndicatorOf(levelObject); cache && icon != _existingIndocators.end()) {
            // The icon goes back before its entry is erased, as the iterator is no longer valid
            // afterwards.
            cache->FreeCachedInstance((*icon)->Owner().Get<CachablePrefab>());
            _existingIndocators.erase(icon);
        }
    }

    Ref<SceneObject> _icon;
    std::vector<Ref<Task>> _tasks;

    Ref<CachablePrefab> _iconCachable;
    std::vector<Ref<UpgradeIndicator>> _existingIndocators;
};

REGISTER_CLASS(UpgradeIndicator);
REGISTER_CLASS(UpgradeIndicatorDrawer);

}  // namespace Quorvel
