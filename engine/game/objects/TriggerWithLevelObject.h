/*
 * Gives triggers about level objects one shared filter by object: any, the owner, or one with a
 * matching tag. The owner is stored in the handler, not in the trigger, so one trigger can serve
 * handlers of several owners. `EventFitsConditions` is passed the handler and reads the owner back
 * from it, while derived triggers supply the object that an event concerns.
 */
#pragma once

#include "engine/common/triggers/Trigger.h"
#include "engine/game/objects/LevelObject.h"

namespace Vorlune::Game {

enum class TriggerWithLevelObjectType { Any = 0, TriggerOwner = 1, LevelObjectWithTags = 2 };

/// A trigger that can be bound to the level object whose transition it fires.
class ITriggerWithLevelObject {
public:
    virtual TriggerWithLevelObjectType TargetType() const = 0;
    virtual Owned<ITriggerHandler> GetHandler(Ref<LevelObject> levelObject) const = 0;

protected:
    // Protected, so a trigger cannot be deleted through this interface.
    virtual ~ITriggerWithLevelObject() = default;
};

template <class TEvent>
class TriggerWithLevelObjectHandler : public TriggerHandler<TEvent> {
public:
    TriggerWithLevelObjectHandler(const Trigger<TEvent>& trigger, Ref<LevelObject> targetLevelObject)
        : TriggerHandler<TEvent>(trigger), _targetLevelObject(targetLevelObject) {}

    /// The owner, for a `TriggerOwner` trigger.
    const Ref<LevelObject>& TargetLevelObject() const { return _targetLevelObject; }

private:
    Ref<LevelObject> _targetLevelObject;
};

/// A trigger for events that concern a level object: any, its handler's owner, or one with one of its tags.
template <class TEvent>
class TriggerWithLevelObject : public Trigger<TEvent>, public ITriggerWithLevelObject {
public:
    static void Describe(Schema<TriggerWithLevelObject>& schema) {
        schema.template Base<Trigger<TEvent>>();
        schema.Field("targetType", &TriggerWithLevelObject::_targetType);
        schema.Field("targetTags", &TriggerWithLevelObject::_targetTags).Names(CoreTag);
    }

    TriggerWithLevelObjectType TargetType() const override { return _targetType; }

    Owned<ITriggerHandler> GetHandler() const override {
        if (_targetType == TriggerWithLevelObjectType::TriggerOwner) {
            throw std::logic_error(
                "For trigger type 'TriggerOwner' you need to call GetHandler(LevelObject levelObject) instead");
        }
        // The remaining types never look at the owner, so null will do. The call is virtual: a
        // derived trigger that overrides the other overload gets its own handler from here too.
        return GetHandler(nullptr);
    }

    Owned<ITriggerHandler> GetHandler(Ref<LevelObject> levelObject) const override {
        return MakeOwned<TriggerWithLevelObjectHandler<TEvent>>(*this, levelObject);
    }

    bool EventFitsConditions(const TEvent& event, const TriggerHandler<TEvent>& handler) const override {
        switch (_targetType) {
            case TriggerWithLevelObjectType::Any: return true;
            case TriggerWithLevelObjectType::TriggerOwner:
                // The cast is unchecked, so the handler of an owner trigger must derive from
                // `TriggerWithLevelObjectHandler`. An override of `GetHandler` has to keep to
                // that.
                return GetEventLevelObject(event) ==
                       static_cast<const TriggerWithLevelObjectHandler<TEvent>&>(handler).TargetLevelObject();
            case TriggerWithLevelObjectType::LevelObjectWithTags: {
                Ref<LevelObject> concerned = GetEventLevelObject(event);
                // An event without an object never fits by tags. One common tag is enough: with
                // target tags A and B, an object tagged B and C fits.
                return concerned && concerned->GetTagCollection().HasIntersection(_targetTags);
            }
        }
        // Reached only with a value outside the enum, which fits nothing.
        return false;
    }

protected:
    virtual Ref<LevelObject> GetEventLevelObject(const TEvent& event) const = 0;

private:
    TriggerWithLevelObjectType _targetType = TriggerWithLevelObjectType::Any;
    TagCollection _targetTags;
};

}  // namespace Vorlune::Game
