/*
 * Loads the gymnast's measurements from a JSON asset and checks them as they are read. Get runs
 * Read once; Read fills the shared values and then calls ReadPart for each body, which reads its
 * hinge if it has one. A value out of range is reported at the node that holds it.
 */
#include "gymnast/body/BodyDefinition.h"

#include "core/json/ContentNode.h"

namespace {

float ReadPositive(const ContentNode& node) {
    const auto value = node.As<float>();
    if (value <= 0) node.Fail("must be above 0");
    return value;
}

BodyDefinition::Hinge ReadHinge(const ContentNode& node) {
    node.AllowOnly({"at", "limits"});
    const auto limits = node["limits"].As<Vector2>();
    // Equal limits pass, which leaves the hinge a single angle.
    if (limits.x > limits.y) node["limits"].Fail("must rise");
    return {node["at"].As<Vector3>(), {limits.x, limits.y}};
}

// Inertia comes from the size of the box, not the collider's, and is raised to minInertia on each
// axis, so that a thin part does not get a value near zero. Without a colliderSize the collider
// takes the size of the box.
BodyDefinition::Part ReadPart(const ContentNode& node, float minInertia) {
    node.AllowOnly(
        {"name", "mass", "size", "colliderSize", "colliderCenter", "scale", "position", "turn", "passesBars", "hinge"});
    const float mass = ReadPositive(node["mass"]);
    const auto size = node["size"].As<Vector3>();
    return {.name = node["name"].As<std::string>(),
            .mass = mass,
            .inertia = glm::max(Rigidbody::BoxInertia(mass, size), minInertia),
            .colliderSize = node.Get("colliderSize", size),
            .colliderCenter = node.Get("colliderCenter", Vector3()),
            .scale = node.Has("scale") ? ReadPositive(node["scale"]) : 1,
            .position = node["position"].As<Vector3>(),
            .turn = node.Get("turn", 0.0f),
            .passesBars = node.Get("passesBars", false),
            .hinge = node.Has("hinge") ? ReadHinge(node["hinge"]) : BodyDefinition::Hinge()};
}

BodyDefinition Read() {
    const ContentNode file = ContentNode::Load("gymnast/body.json");
    BodyDefinition body{.springDamping = ReadPositive(file["springDamping"]),
                        .barCatchRadius = ReadPositive(file["barCatchRadius"]),
                        .figureOrigin = file["figureOrigin"].As<Vector3>(),
                        .shoulderReach = file["shoulderReach"].As<float>(),
                        .skullRadius = ReadPositive(file["skull"]["radius"]),
                        .skullCenter = file["skull"]["center"].As<Vector3>(),
                        .legBlockerSize = file["legBlocker"]["size"].As<Vector3>(),
                        .legBlockerCenter = file["legBlocker"]["center"].As<Vector3>()};

    const std::vector<ContentNode> parts = file["parts"].Items();
    // Checked before the loop, because the array of parts has a fixed size and the index is not
    // tested again.
    if (parts.size() != body.parts.size()) file["parts"].Fail("must hold hand, arm, torso, leg, tibia and feet");
    for (size_t i = 0; i < parts.size(); ++i) body.parts[i] = ReadPart(parts[i], ReadPositive(file["minInertia"]));
    return body;
}

}  // namespace

const BodyDefinition& BodyDefinition::Get() {
    // A static local is initialized on the first call, even with several threads; if Read throws,
    // the next call tries again.
    static const BodyDefinition definition = Read();
    return definition;
}
