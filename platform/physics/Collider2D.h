#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Platform {

/// A shape in the plane that queries find. Nothing is pushed around.
///
/// Contacts arise only between a body and a trigger on another object, and the behaviours of both objects hear of them.
/// A collider that is neither costs nothing between queries.
class Collider2D : public Behaviour {
public:
    static void Describe(Schema<Collider2D>& schema);

    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    /// In the world.
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool Touches(const Collider2D& other) const;

    /// The share of the way at which the segment first meets the shape: 0 when it starts inside.
    std::optional<float> Cast(Vec2 from, Vec2 to) const;

    void HandleFieldsAnimated() override;

protected:
    class Shapes;

    Collider2D();

    Vec2 ToWorld(Vec2 local) const { return Owner().TransformPoint(Vec3(local + _offset, 0)); }

private:
    virtual void Build(Shapes& shapes) const = 0;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleGizmos() override;
    const Shapes& WorldShapes() const;

    Vec2 _offset;
    bool _isTrigger = false;
    bool _isBody = false;

    mutable std::unique_ptr<Shapes> _shapes;
    RosterSeat _seat;
    RosterSeat _triggerSeat;
    RosterSeat _bodySeat;
};

/// It stays round under an uneven scale, and takes the larger.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Schema<CircleCollider2D>& schema);

    float Radius() const { return _radius; }

private:
    void Build(Shapes& shapes) const override;

    float _radius = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Schema<BoxCollider2D>& schema);

private:
    void Build(Shapes& shapes) const override;

    Vec2 _size{1};
};

/// An outline that may be concave, but must not cross itself.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(Schema<PolygonCollider2D>& schema);

private:
    void Build(Shapes& shapes) const override;

    std::vector<Vec2> _points;
};

}  // namespace Platform
