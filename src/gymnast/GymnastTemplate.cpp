/*
 * Builds a gymnast under the given root: first a chain of hinged bodies, then the bones that ride
 * on them, and last the components that drive both. Hinge anchors are worked out from points in
 * world space, so the root has to sit at the origin until the build ends. `Hands` keeps its own
 * copies of the body and the bones, so the locals here may end with the function.
 */
#include "gymnast/GymnastTemplate.h"

#include "core/ScopeExit.h"
#include "engine/physics/SmoothedMotion.h"
#include "gymnast/Hands.h"
#include "gymnast/Tags.h"
#include "gymnast/apparatus/TrampoBody.h"
#include "gymnast/body/BodyDefinition.h"

namespace {

Rigidbody& AddPart(SceneObject& root, const BodyDefinition::Part& part) {
    SceneObject& object = root.CreateChild(part.name);
    object.tag = Tags::Player;
    object.SetLocalPosition(part.position);
    object.SetLocalRotation(Math::Euler(0, 0, part.turn));
    object.SetLocalScale(Vector3(part.scale));

    Rigidbody& body = object.Add<Rigidbody>(part.mass, part.inertia);
    body.canSleep = false;
    body.takesContactsFirst = true;
    body.SetConstraints(Constraints::FreezePositionZ);
    // The object's scale applies to its collider too, so the measures are divided by it first. A
    // width of 0.3 on a part with scale 0.5 is passed as 0.6 and comes out as 0.3 again.
    BoxCollider& collider = object.Add<BoxCollider>(part.colliderSize / part.scale, part.colliderCenter / part.scale);
    if (part.passesBars) collider.excludedLayers = LayerMask::Of(Layer::Grabbable);
    return body;
}

void AddHinge(Rigidbody& body, Rigidbody& parent, const BodyDefinition::Hinge& definition) {
    // Both anchors come from the same point, each in its own body's space, so the hinge starts
    // without strain. Both parts must have their final pose by now.
    HingeJoint& hinge = body.Object().Add<HingeJoint>(body.Object().InverseTransformPoint(definition.at));
    hinge.ConnectTo(parent, parent.Object().InverseTransformPoint(definition.at));
    hinge.limits = definition.limits;
}

GymnastBody::Chain AddChain(SceneObject& root, const BodyDefinition& definition) {
    GymnastBody::Chain chain;
    for (size_t i = 0; i < chain.size(); ++i) {
        chain[i] = &AddPart(root, definition.parts[i]);
        // The first part has nothing before it to hang from. The others hinge to their
        // predecessor, so the order of the parts in the definition is the order of the chain.
        if (i > 0) AddHinge(*chain[i], *chain[i - 1], definition.parts[i].hinge);
    }
    return chain;
}

/// Each limb rides on the body that stands for it, so that it keeps up with the swing between two posings.
Bones AddBones(SceneObject& root, const GymnastBody& body, const BodyDefinition& definition) {
    SceneObject& figure = root.CreateChild("Figure");
    figure.SetLocalPosition(definition.figureOrigin);
    const Bones bones = Skeleton::Build(figure);

    const auto carry = [&](Rigidbody& carrier, std::initializer_list<Bone> carried) {
        for (const Bone bone : carried) bones[bone].SetParent(&carrier.Object());
    };
    carry(body.torso, {Bone::Root, Bone::Head});
    carry(body.arm, {Bone::LeftShoulder, Bone::RightShoulder});
    carry(body.leg, {Bone::LeftThigh, Bone::RightThigh});
    carry(body.tibia, {Bone::LeftShin, Bone::RightShin});
    carry(body.feet, {Bone::LeftFoot, Bone::RightFoot});
    // Has to wait until the limbs have moved to their carriers, or they would go down with the
    // figure.
    figure.Destroy();

    const Quaternion forwardWithPalmDown = Math::Euler(0, 90, -90);
    for (const Bone shoulder : {Bone::LeftShoulder, Bone::RightShoulder}) {
        bones[shoulder].SetPose(bones[shoulder].Position() + Axis::Right * definition.shoulderReach,
                                forwardWithPalmDown);
    }
    for (SceneObject* bone : bones) bone->Add<SmoothedMotion>();
    return bones;
}

/// Keeps the head out of the ground. Like the arms it passes through bars, which would else end many a swing.
void AddSkull(SceneObject& torso, const BodyDefinition& definition) {
    SceneObject& skull = torso.CreateChild("Skull");
    skull.tag = Tags::Player;
    skull.Add<SphereCollider>(definition.skullRadius, definition.skullCenter).excludedLayers =
        LayerMask::Of(Layer::Grabbable);
}

SceneObject& AddLegBlocker(SceneObject& leg, const BodyDefinition& definition) {
    SceneObject& blocker = leg.CreateChild("Leg Blocker");
    blocker.tag = Tags::Player;
    // Starts switched off. `Hands` passes it on to its `Straddle`.
    blocker.SetActive(false);
    blocker.Add<BoxCollider>(definition.legBlockerSize, definition.legBlockerCenter);
    return blocker;
}

void BuildGymnast(SceneObject& root, SettingsDataSO& settings) {
    // Built at the origin, every gymnast has the same measures to the last bit, wherever it is spawned.
    const ScopeExit putBack([&root, position = root.LocalPosition(), rotation = root.LocalRotation()] {
        root.SetLocalPosition(position);
        root.SetLocalRotation(rotation);
    });
    // Comes before the first child is made, since the parts are placed relative to the root while
    // the hinge points are read as world positions.
    root.SetPose({}, {});
    root.name = "Gymnast";
    root.layer = Layer::Player;

    const BodyDefinition& definition = BodyDefinition::Get();
    GymnastBody body(AddChain(root, definition));
    body.RestWrist();
    // Holds the gymnast in the standby pose. `Hands` frees the torso in `Start` or, outside
    // replays and the pommel horse, after the first physics step.
    body.torso.SetKinematic(true);

    const Bones bones = AddBones(root, body, definition);
    AddSkull(body.torso.Object(), definition);
    SceneObject& legBlocker = AddLegBlocker(body.leg.Object(), definition);
    Hands& hands = body.hand.Object().Add<Hands>(settings, body, bones, legBlocker);
    // Needs `hands` to exist, because every part reports to the one `Landing` that it owns. The
    // last argument singles out the feet.
    for (Rigidbody* part : body.chain) part->Object().Add<TrampoBody>(hands.landing, *part, part == &body.feet);
}

}  // namespace

Template GymnastTemplate(SettingsDataSO& settings) {
    // Captures the settings by reference, and `Hands` keeps that reference, so they must outlive
    // both the template and the gymnasts made from it.
    return [&settings](SceneObject& root) { BuildGymnast(root, settings); };
}
