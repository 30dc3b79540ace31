#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

/// Something that cameras draw while it is enabled. Each section of its mesh has a slot with a material, and with
/// properties that override the material's for this renderer alone.
class Renderer : public Component {
public:
    /// Those that are enabled, in no order.
    static std::span<Renderer* const> All();

    int SlotCount() const { return static_cast<int>(slots.size()); }
    const std::shared_ptr<Material>& SharedMaterial(int slot = 0) const { return slots.at(slot).material; }
    void SetSharedMaterial(int slot, std::shared_ptr<Material> material);

    PropertyBlock& Properties(int slot = 0) { return slots.at(slot).overrides; }
    /// Overrides a property in every slot.
    void SetProperty(PropertyId id, const PropertyValue& value);

    virtual Bounds WorldBounds() const = 0;

    bool castsShadows = true;

    // For drawing.

    /// The mesh to draw for that view, in which a shape may stray by `allowedError` units.
    virtual Mesh& MeshFor(const View& view, float allowedError) = 0;
    virtual Matrix4 MeshToWorld() const;
    /// Two vectors a bone, the parts of a dual quaternion. Empty for a rigid mesh.
    virtual std::span<const Vector4> Skin() const { return {}; }

protected:
    explicit Renderer(std::span<const std::shared_ptr<Material>> materials);

private:
    struct Slot {
        std::shared_ptr<Material> material;
        PropertyBlock overrides;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Slot> slots;
    size_t listIndex = 0;
};
