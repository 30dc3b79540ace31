#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Lifetime.h"
#include "core/math/Rotation.h"
#include "engine/objects/Component.h"
#include "engine/objects/Layer.h"

/// A recipe that fills a new object with its components and children. See `SceneObject::Instantiate`.
using Template = std::function<void(SceneObject&)>;

/// A node of the scene: a name, a pose, children and components. Its parent owns it; hold it across frames with a
/// `Ref`. Poses are in world space unless they say local.
class SceneObject final : public Lifetime {
public:
    /// An empty object at the top of the current scene.
    static SceneObject& Create(std::string name);
    /// An empty object that outlives scenes.
    static SceneObject& CreatePersistent(std::string name);
    /// Builds a template, placed first and inactive meanwhile, so that its components wake when all of it stands.
    static SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr, const Vector3& position = {},
                                    const Quaternion& rotation = {});
    /// The child starts on its parent's layer.
    SceneObject& CreateChild(std::string name);

    /// Takes the object and all below it out of the world at once; references to them turn null. The memory stays
    /// valid until the frame ends.
    void Destroy();
    void DestroyChildren();

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    void SetLayerRecursively(Layer value);

    // Activity. An object is active in the hierarchy when it and all its ancestors are active.

    bool IsActive() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Hierarchy

    enum class Keep { WorldPose, LocalPose };

    /// Null at the top.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Null moves the object to the top of the current scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// Moves the object out of its scene, so that it outlives it.
    void MakePersistent();
    /// True for the object itself, too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Creating, moving or destroying a child invalidates the view.
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// The first descendant of that name, depth first.
    SceneObject* Find(std::string_view wanted) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Components

    /// On an active object the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// Searches this object, then upwards.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// Searches this object, then its descendants, inactive ones included.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetInChildren<T>();
        return match;
    }

    /// Visits every T here and below. The visitor may not add or remove objects or components.
    template <class T, class Visitor>
    void ForEachInChildren(Visitor&& visit) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) visit(*match);
        }
        for (const SceneObject* child : children) child->ForEachInChildren<T>(visit);
    }

    std::span<const std::shared_ptr<Component>> Components() const { return components; }

    // Pose. Scale is inherited axis by axis, so a turned child of a stretched parent is not skewed.

    Vector3 LocalPosition() const { return local.position; }
    Quaternion LocalRotation() const { return local.rotation; }
    Vector3 LocalScale() const { return local.scale; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const { return WorldPose().position; }
    Quaternion Rotation() const { return WorldPose().rotation; }
    Vector3 Scale() const { return WorldPose().scale; }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetPose(const Vector3& position, const Quaternion& rotation);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Matrix4 WorldMatrix() const;

    /// Differs from an earlier reading when the world pose may have changed since.
    uint32_t PoseVersion() const {
        WorldPose();
        return poseVersion;
    }

private:
    friend class Component;
    friend class World;
    friend struct std::default_delete<SceneObject>;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
    };

    explicit SceneObject(std::string name) : name(std::move(name)) {}
    ~SceneObject();

    void Attach(const std::shared_ptr<Component>& component);
    void Detach(Component& component);
    void RefreshActivity();
    void PropagateActivity();
    void RefreshComponents();
    void Dispose();

    const Pose& WorldPose() const {
        if (poseStale) UpdateWorldPose();
        return world;
    }
    void UpdateWorldPose() const;
    void InvalidatePose();

    SceneObject* parent = nullptr;       ///< Null only for the world's two roots and for destroyed objects.
    std::vector<SceneObject*> children;  ///< Owned.
    std::vector<std::shared_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool activityChanged = false;
    bool disposing = false;

    Pose local;
    mutable Pose world;
    mutable bool poseStale = true;  ///< When set, it is set on all descendants too.
    mutable uint32_t poseVersion = 0;
};
