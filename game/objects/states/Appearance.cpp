/*
 * Three components change how an object looks or whether it can be touched as its level object
 * changes state. Each compares the current state, at an event from the shared base, with a state
 * named in content. InvisibleUnit also acts when its state is left, so it remembers the last one
 * seen, while Island and ScalableObject act on arrival and have no step back.
 */
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {
namespace {

/// Is not drawn in one of its states.
class InvisibleUnit final : public TriggeredLevelObject {
public:
    static void Describe(Schema<InvisibleUnit>& schema) {
        schema.Field("invisibleState", &InvisibleUnit::invisibleState).Names(StatesListSelector);
    }

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn(invisibleState)) {
            // The renderers are looked up at the event and not kept, so sprites added to the
            // object since the last change are covered too.
            SetAllEnabled(Owner().GetAllInChildren<SpriteRenderer>(), false);
        }
        if (prevStateName == invisibleState) {
            SetAllEnabled(Owner().GetAllInChildren<SpriteRenderer>(), true);
        }
        // This has to stay last, because the test above needs the state from the event before this
        // one.
        prevStateName = levelObject->CurrentStateName();
    }

    std::string invisibleState = "Invisible";
    std::string prevStateName;
};

/// Can be touched only once it has reached a state; with `inverse`, only until then.
class Island final : public TriggeredLevelObject {
public:
    static void Describe(Schema<Island>& schema) {
        schema.Field("targetState", &Island::targetState).Names(StatesListSelector);
        schema.Field("inverse", &Island::inverse);
        schema.Field("colliders", &Island::colliders);
    }

private:
    void HandleStarted() override {
        TriggeredLevelObject::HandleStarted();
        // An empty list in content stands for the colliders in the object and its children. They
        // are gathered once, so a collider added later is not switched.
        if (colliders.empty()) {
            colliders = Owner().GetAllInChildren<Collider2D>();
        }
        // This sets the condition that holds until the target state: with `inverse` false the
        // colliders start off and go on there, with true they start on and go off.
        SetAllEnabled(colliders, inverse);
    }

    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn(targetState)) {
            SetAllEnabled(colliders, !inverse);
        }
    }

    std::string targetState;
    bool inverse = false;
    std::vector<Ref<Collider2D>> colliders;
};

/// Takes another size in a state, and keeps it.
class ScalableObject final : public TriggeredLevelObject {
public:
    static void Describe(Schema<ScalableObject>& schema) {
        schema.Field("targetState", &ScalableObject::targetState).Names(StatesListSelector);
        schema.Field("targetScale", &ScalableObject::targetScale);
    }

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn(targetState)) {
            // The scale is set and not multiplied, so a second event in the same state does not
            // make the object grow again.
            Owner().SetLocalScale(targetScale);
        }
    }

    std::string targetState;
    Vec3 targetScale{1};
};

REGISTER_CLASS(InvisibleUnit);
REGISTER_CLASS(Island);
REGISTER_CLASS(ScalableObject);

}  // namespace
}  // namespace Quorvel
