/*
 * Turns a JSON description into a Template, a function that builds the described parts on the
 * object it is given. The work has two stages: the Read functions parse and check their node at
 * once and capture the values in a lambda, and the lambda adds the components later, for each
 * object made. ReadObjectRecipe gathers these lambdas into a list that runs in order, and
 * ReadChild calls it again for nested descriptions.
 */
#include "scene/map/ObjectRecipe.h"

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/model/Models.h"
#include "gymnast/apparatus/Booster.h"
#include "gymnast/apparatus/FootBall.h"
#include "gymnast/apparatus/Rings.h"
#include "gymnast/apparatus/Tumbling.h"
#include "gymnast/apparatus/Water.h"

namespace {

template <class T>
void AddBehavior(SceneObject& object) {
    object.Add<T>();
}

Template ReadTag(const ContentNode& node) {
    // The text is copied into the lambda, so the step does not need the node when it runs.
    return [tag = node.As<std::string>()](SceneObject& object) { object.tag = tag; };
}

Template ReadLayer(const ContentNode& node) {
    const auto layer = node.OneOf<Layer>({{"default", Layer::Default},
                                          {"ignoreRaycast", Layer::IgnoreRaycast},
                                          {"noPhysics", Layer::NoPhysics},
                                          {"grabbable", Layer::Grabbable},
                                          {"grabbableNoPhysics", Layer::GrabbableNoPhysics}});
    return [layer](SceneObject& object) { object.layer = layer; };
}

Template ReadModel(const ContentNode& node) {
    const auto name = node.As<std::string>();
    // A binary search needs Models::Names() to be sorted; in an unsorted list it could miss a name
    // that is there.
    if (!std::ranges::binary_search(Models::Names(), name)) node.Fail("no such model");
    return [name](SceneObject& object) { Models::Attach(object, name); };
}

// Only the mass has no default. A body given as {"mass": 2} gets an inertia of 0.1, falls under
// gravity, is not kinematic and has no constraints.
Template ReadBody(const ContentNode& node) {
    node.AllowOnly({"mass", "inertia", "gravity", "kinematic", "slides", "damping"});
    return [mass = node["mass"].As<float>(), inertia = node.Get("inertia", 0.1f), gravity = node.Get("gravity", true),
            kinematic = node.Get("kinematic", false), slides = node.Get("slides", false),
            damping = node.Get("damping", Vector2())](SceneObject& object) {
        auto& body = object.Add<Rigidbody>(mass, Vector3(inertia));
        body.SetUseGravity(gravity);
        body.SetKinematic(kinematic);
        body.SetConstraints(slides ? Constraints::SlideInPlane : Constraints::None);
        body.SetDamping(damping.x, damping.y);
    };
}

// A node with both "box" and "sphere" becomes a box; one with neither is read as a capsule, which
// takes its axis from "along".
std::function<Collider&(SceneObject&)> ReadShape(const ContentNode& node) {
    const Vector3 center = node.Get("at", Vector3());
    if (node.Has("box")) {
        // The size is read in the capture list, which runs now, so a wrong value is found during
        // reading and not when the collider is added.
        return [=, size = node["box"].As<Vector3>()](auto& object) -> Collider& {
            return object.template Add<BoxCollider>(size, center);
        };
    }
    if (node.Has("sphere")) {
        return [=, radius = node["sphere"].As<float>()](auto& object) -> Collider& {
            return object.template Add<SphereCollider>(radius, center);
        };
    }
    const auto size = node["capsule"].As<Vector2>();
    const auto axis = node["along"].OneOf<Vector3>({{"x", Axis::Right}, {"y", Axis::Up}, {"z", Axis::Forward}});
    return [=](SceneObject& object) -> Collider& { return object.Add<CapsuleCollider>(size.x, size.y, axis, center); };
}

Template ReadCollider(const ContentNode& node) {
    constexpr float UsualFriction = 0.6f;
    node.AllowOnly({"box", "sphere", "capsule", "along", "at", "trigger", "friction", "bounciness"});
    return [addShape = ReadShape(node), trigger = node.Get("trigger", false),
            friction = node.Get("friction", UsualFriction),
            bounciness = node.Get("bounciness", 0.0f)](SceneObject& object) {
        // The shape's function returns the collider it adds as the base type, so the settings
        // below are made in one place for all three shapes.
        Collider& collider = addShape(object);
        collider.isTrigger = trigger;
        collider.friction = friction;
        collider.bounciness = bounciness;
    };
}

Template ReadSpring(const ContentNode& node) {
    return [values = node.As<Vector2>()](SceneObject& object) { object.Add<SpringJoint>(values.x, values.y); };
}

Template ReadHinge(const ContentNode& node) {
    return [anchor = node["at"].As<Vector3>(), axis = node["axis"].As<Vector3>()](SceneObject& object) {
        object.Add<HingeJoint>(anchor, axis);
    };
}

// The table holds ready functions and not lambdas with values, as a behaviour takes no settings
// from the description.
Template ReadBehavior(const ContentNode& node) {
    return node.OneOf<Template>({{"booster", AddBehavior<Booster>},
                                 {"ball", AddBehavior<FootBall>},
                                 {"rings", AddBehavior<Rings>},
                                 {"tumbling", AddBehavior<Tumbling>},
                                 {"water", AddBehavior<Water>}});
}

// Reads "at", "turn" and "repeat", which ReadObjectRecipe lets through but makes no step from:
// they place a child in its parent and have no effect at the top of a description.
Template ReadChild(const ContentNode& node, ObjectMotion motion) {
    const Vector4 repeat = node.Get("repeat", Vector4(1, 0, 0, 0));
    return [recipe = ReadObjectRecipe(node, motion), position = node.Get("at", Vector3()),
            rotation = Math::Euler(node.Get("turn", Vector3())), count = repeat.x,
            spacing = Vector3(repeat.y, repeat.z, repeat.w)](SceneObject& parent) {
        // With "at" [1, 0, 0] and "repeat" [3, 2, 0, 0] the copies stand at x = 1, 3 and 5. The
        // count is compared as a float, so 2.5 also gives three copies.
        for (float copy = 0; copy < count; ++copy) {
            SceneObject& child = parent.CreateChild("Part");
            // The spacing is added in the parent's axes, so "turn" turns each copy but not the row
            // they form.
            child.SetLocalPosition(position + copy * spacing);
            child.SetLocalRotation(rotation);
            // Runs after the child is placed, so its components are added to an object that
            // already stands where it belongs.
            recipe(child);
        }
    };
}

}  // namespace

Template ReadObjectRecipe(const ContentNode& description, ObjectMotion motion) {
    description.AllowOnly({"model", "tag", "layer", "at", "turn", "repeat", "body", "colliders", "spring", "hinge",
                           "behavior", "children"});
    std::vector<Template> steps;
    // The reader runs here, during reading, and only the step it returns is kept. An absent member
    // adds no step.
    const auto read = [&](std::string_view key, auto reader) {
        if (const auto member = description.Find(key)) steps.push_back(reader(*member));
    };
    const auto readIfLive = [&](std::string_view key, auto reader) {
        if (motion == ObjectMotion::Live) read(key, reader);
    };
    // The order matters: colliders and joints look for their body, and a behaviour for all three.
    read("tag", ReadTag);
    read("layer", ReadLayer);
    read("model", ReadModel);
    readIfLive("body", ReadBody);
    for (const ContentNode& collider : description.Items("colliders")) steps.push_back(ReadCollider(collider));
    readIfLive("spring", ReadSpring);
    readIfLive("hinge", ReadHinge);
    readIfLive("behavior", ReadBehavior);
    // Children come last, so the parent has its own components before theirs are added. The motion
    // must be passed on: the default is Live, which would give the children of a still object
    // bodies and joints.
    for (const ContentNode& child : description.Items("children")) steps.push_back(ReadChild(child, motion));

    return [steps = std::move(steps)](SceneObject& object) {
        for (const Template& step : steps) step(object);
    };
}
