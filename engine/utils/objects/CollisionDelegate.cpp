/*
 * Listens to an object's colliders and passes on the contacts that match mode, layer and tag.
 * Forward hooks a handler to each collider; the handler checks the mode, then ShouldProceed, and
 * then invokes the subclass's call list. The Describe methods name the fields for the schema.
 */
#include "engine/utils/objects/CollisionDelegate.h"

#include "engine/utils/objects/MirrantHelpers.h"

namespace Pellam {

REGISTER_CLASS(CollisionDelegate);
REGISTER_CLASS(TriggerDelegate);

void CollisionDelegateBase::Describe(Schema<CollisionDelegateBase>& schema) {
    schema.Field("mode", &CollisionDelegateBase::mode);
    schema.Field("layerMask", &CollisionDelegateBase::layerMask);
    schema.Field("tagMask", &CollisionDelegateBase::tagMask);
}

// The handler keeps a reference to calls, so that list must live as long as the hooks; both
// subclasses pass their own member.
void CollisionDelegateBase::Forward(Hook<Collider3D&, bool> Collider3D::*notices, Calls& calls) {
    for (const Ref<Collider3D>& own : Owner().GetAll<Collider3D>()) {
        (*own.*notices).Add(this, [this, &calls](Collider3D& other, bool entered) {
            // The mode is read at each notice, so SetMode takes effect at once; Never equals
            // neither value and blocks both.
            bool fires = mode == DelegateFireMode::OnEnterAndExit ||
                         mode == (entered ? DelegateFireMode::OnEnter : DelegateFireMode::OnExit);
            if (fires && ShouldProceed(other)) {
                calls.Invoke(&other, entered);
            }
        });
    }
}

bool CollisionDelegateBase::ShouldProceed(const Collider3D& other) const {
    // Both filters must pass: layer 3 needs bit 3 of the mask (8), and the tag is looked up in the
    // list, not in TagMask's number.
    return MirrantHelpers::ContainsLayer(layerMask, other.Owner().Layer()) && tagMask.Contains(other.Owner().Tag());
}

void CollisionDelegate::Describe(Schema<CollisionDelegate>& schema) {
    schema.Base<CollisionDelegateBase>();
    schema.Field("onCollision", &CollisionDelegate::onCollision);
}

void TriggerDelegate::Describe(Schema<TriggerDelegate>& schema) {
    schema.Base<CollisionDelegateBase>();
    schema.Field("onTriggered", &TriggerDelegate::onTriggered);
}

}  // namespace Pellam
