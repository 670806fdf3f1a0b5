/*
 * Declares a shared contact filter and two behaviours that differ in the collider hook they feed
 * on. On creation each hands its hook and its own call list to Forward in the base, which
 * registers the filtering handlers. Other code reaches the lists through their accessors to add
 * its actions.
 */
#pragma once

#include "engine/utils/objects/TagMask.h"
#include "platform/content/CallList.h"
#include "platform/physics/Collider3D.h"

namespace Pellam {

enum class DelegateFireMode { OnEnterAndExit = 0, OnEnter = 1, OnExit = 2, Never = 3 };

/// Turns the contacts of its object's 3D colliders into calls, for objects of some layers and tags.
class CollisionDelegateBase : public Behaviour {
public:
    /// With the other collider, and true when the contact begins.
    using Calls = CallListOf<Ref<Collider3D>, bool>;

    static void Describe(Schema<CollisionDelegateBase>& schema);

    DelegateFireMode Mode() const { return mode; }
    void SetMode(DelegateFireMode fireMode) { mode = fireMode; }
    int LayerMask() const { return layerMask; }
    const TagMask& GetTagMask() const { return tagMask; }

protected:
    // The hook is chosen by a pointer to a member of Collider3D, so one body serves both
    // subclasses.
    void Forward(Hook<Collider3D&, bool> Collider3D::*notices, Calls& calls);

private:
    bool ShouldProceed(const Collider3D& other) const;

    DelegateFireMode mode = DelegateFireMode::OnEnter;
    // With no bits set no layer passes, so a delegate stays silent until its data sets a mask.
    int layerMask = 0;
    TagMask tagMask;
};

class CollisionDelegate final : public CollisionDelegateBase {
public:
    static void Describe(Schema<CollisionDelegate>& schema);

    Calls& OnCollision() { return onCollision; }

private:
    void HandleCreated() override { Forward(&Collider3D::Collided, onCollision); }

    Calls onCollision;
};

class TriggerDelegate final : public CollisionDelegateBase {
public:
    static void Describe(Schema<TriggerDelegate>& schema);

    Calls& OnTriggered() { return onTriggered; }

private:
    void HandleCreated() override { Forward(&Collider3D::Triggered, onTriggered); }

    Calls onTriggered;
};

}  // namespace Pellam
