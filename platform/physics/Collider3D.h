#pragma once

#include "platform/core/Hook.h"
#include "platform/core/Service.h"
#include "platform/physics/Contacts.h"

namespace Platform {

/// A solid that notices when it begins and ceases to touch another. A box is taken upright, as it encloses its turn.
class Collider3D : public Behaviour {
public:
    static void Describe(Schema<Collider3D>& schema);

    /// With the other collider, and true at the beginning: the first when both are solid, else the second.
    Hook<Collider3D&, bool> Collided;
    Hook<Collider3D&, bool> Triggered;

protected:
    /// A box with rounded edges, in the world. A sphere is all rounding.
    struct Solid {
        Vec3 halfSize;
        float rounding;
    };

private:
    friend class Physics3D;

    virtual Solid WorldSolid() const = 0;

    void HandleEnabled() override;
    void HandleDisabled() override;
    bool Touches(const Collider3D& other) const;

    Vec3 _center;
    bool _isTrigger = false;
    RosterSeat _seat;
};

/// The enabled 3D colliders.
class Physics3D final : public Service<Physics3D> {
public:
    void Step();

private:
    friend class Collider3D;

    Roster<Collider3D> _colliders;
    Contacts<Collider3D> _contacts;
};

}  // namespace Platform
