/*
 * Builds, rearranges and takes apart the tree of scene objects under the world's two roots. A
 * change of activity or parent first settles the flags of the whole subtree and then runs
 * callbacks. Destruction is split as well: `Dispose` ends the lifetimes at once, while the memory
 * goes to lists in `World`.
 */
#include "engine/objects/SceneObject.h"

#include <algorithm>

#include "engine/objects/World.h"

SceneObject::~SceneObject() {
    for (SceneObject* child : children) delete child;
}

SceneObject& SceneObject::Create(std::string name) {
    return World::Current().SceneRoot().CreateChild(std::move(name));
}

SceneObject& SceneObject::CreatePersistent(std::string name) {
    return World::Current().PersistentRoot().CreateChild(std::move(name));
}

SceneObject& SceneObject::Instantiate(const Template& recipe, SceneObject* parent, const Vector3& position,
                                      const Quaternion& rotation) {
    SceneObject& object = parent ? parent->CreateChild({}) : Create({});
    // Children that the recipe makes copy the inactive state, so their components attach asleep.
    // The last `SetActive` wakes them in one pass, provided that the parent is active.
    object.SetActive(false);
    object.SetPose(position, rotation);
    recipe(object);
    object.SetActive(true);
    return object;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

void SceneObject::Destroy() {
    if (disposing) return;
    // Lets components get `OnDisable` while the whole subtree is still linked.
    SetActive(false);
    if (disposing) return;  // A component destroyed the object as it was disabled.
    Dispose();
    // The parent may not be null here, so the two roots cannot be destroyed this way.
    std::erase(std::exchange(parent, nullptr)->children, this);
    World::Current().destroyedObjects.emplace_back(this);
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : std::vector(children)) child->Destroy();
}

void SceneObject::Dispose() {
    disposing = true;
    for (const auto& component : std::vector(components)) component->Dispose();
    for (SceneObject* child : std::vector(children)) {
        // A callback may have destroyed this child since the copy was made; its memory is still
        // there, so the flag can be read.
        if (!child->disposing) child->Dispose();
    }
    // Settles the cached pose while the parent is still linked, so that a later reading does not
    // need the parent.
    WorldPose();
    EndLifetime();
}

void SceneObject::SetLayerRecursively(Layer value) {
    layer = value;
    for (SceneObject* child : children) child->SetLayerRecursively(value);
}

void SceneObject::SetActive(bool value) {
    if (!disposing && std::exchange(activeSelf, value) != value) RefreshActivity();
}

/// All the flags change before any callback runs, so that each component sees the final state.
void SceneObject::RefreshActivity() {
    PropagateActivity();
    RefreshComponents();
}

void SceneObject::PropagateActivity() {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // Where the result stays the same, nothing below can change either. A child switched off by
    // itself stays inactive when its parent comes back, and its subtree is skipped.
    if (std::exchange(activeInHierarchy, active) == active) return;
    activityChanged = true;
    for (SceneObject* child : children) child->PropagateActivity();
}

/// Walks copies, since callbacks may add, move and destroy.
void SceneObject::RefreshComponents() {
    // Clearing the mark first keeps a nested refresh from visiting this object twice for one
    // change.
    if (!std::exchange(activityChanged, false)) return;
    for (const auto& component : std::vector(components)) component->Refresh();
    for (SceneObject* child : std::vector(children)) child->RefreshComponents();
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (!newParent) newParent = &World::Current().SceneRoot();
    if (disposing || newParent == parent) return;
    // `IsWithin` counts the object itself, so this refuses that too, before anything has been
    // changed.
    if (newParent->IsWithin(*this)) throw std::logic_error("An object cannot become its own descendant: " + name);

    // Has to be read before the move, as the pose depends on the old parent.
    const Pose before = WorldPose();
    std::erase(parent->children, this);
    parent = newParent;
    parent->children.push_back(this);
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPose(before.position, before.rotation);
        // Undoes the new parent's scale: a world scale of 2 under a parent of 4 becomes a local
        // 0.5.
        SetLocalScale(before.scale / parent->Scale());
    }
    // The new parent's activity may differ from the old one's.
    RefreshActivity();
}

void SceneObject::MakePersistent() {
    SetParent(&World::Current().PersistentRoot());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view wanted) const {
    for (SceneObject* child : children) {
        if (child->name == wanted) return child;
        if (SceneObject* match = child->Find(wanted)) return match;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    std::erase(parent->children, this);
    // The object is already out of the list, so the count is that of its siblings: among three
    // children, index 5 becomes 2, the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    // Set before `Refresh`, which may call `Awake`, where `Object()` must already work.
    component->object = this;
    components.push_back(component);
    component->Refresh();
}

void SceneObject::Detach(Component& component) {
    // Keeps the component alive once the list lets go of it, until `World` holds it.
    const auto kept = component.shared_from_this();
    std::erase(components, kept);
    World::Current().destroyedComponents.push_back(kept);
}
