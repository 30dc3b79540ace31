#pragma once

#include "core/Event.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/OdeHandles.h"

class Rigidbody;

/// A shape that bodies hit and queries find, measured in its object's scaled frame. It belongs to the nearest
/// `Rigidbody` at or above its object, which must be there when the collider is enabled. Without one it is scenery,
/// and follows its object.
class Collider : public Component {
public:
    /// A trigger lets bodies through and reports them.
    bool isTrigger = false;
    /// A contact takes the mean friction and the greater bounciness of its two colliders.
    float friction = 0.6f;
    float bounciness = 0;
    /// Layers that this collider passes through, whatever its own layer allows.
    LayerMask excludedLayers;

    /// Raised on a trigger after a step, with a collider that belongs to a body. `triggerStayed` comes in every step
    /// of the overlap, the first included.
    Event<Collider&> triggerEntered;
    Event<Collider&> triggerStayed;
    Event<Collider&> triggerExited;

    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value);

    /// Null for scenery.
    Rigidbody* AttachedBody() const { return body; }

    /// The nearest point of the world-aligned box around the shape.
    Vector3 ClosestPointOnBounds(const Vector3& point) const;

protected:
    Collider(dxGeom* shape, const Vector3& center);

    dxGeom* Geom() const { return geom.get(); }

    /// Hands the shape's size and place to the solver.
    void Fit();

private:
    friend class CollisionSpace;

    void OnEnable() override;
    void OnDisable() override;

    virtual void Resize(const Vector3& scale) = 0;
    virtual bool Contains(const Vector3& point) const = 0;
    /// Turns the solver's shape into the object's frame.
    virtual Quaternion ShapeRotation() const { return {}; }

    void PlaceInWorld();
    void PlaceOnBody();

    OdeHandle<dxGeom> geom;
    Vector3 center;
    Ref<Rigidbody> body;
    uint32_t fittedPoseVersion = 0;
    uint64_t order = 0;  ///< Counts up as colliders are enabled. Results are sorted by it, so that runs repeat.
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vector3& size = Vector3(1), const Vector3& center = {});

    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value);

private:
    void Resize(const Vector3& scale) override;
    bool Contains(const Vector3& point) const override;

    Vector3 size;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const Vector3& center = {});

private:
    void Resize(const Vector3& scale) override;
    bool Contains(const Vector3& point) const override;

    float radius;
};

class CapsuleCollider final : public Collider {
public:
    /// `height` runs from tip to tip along `axis`, one of the object's three.
    CapsuleCollider(float radius, float height, const Vector3& axis = Axis::Up, const Vector3& center = {});

private:
    void Resize(const Vector3& scale) override;
    bool Contains(const Vector3& point) const override;
    Quaternion ShapeRotation() const override;

    float radius;
    float height;
    Vector3 axis;
};
