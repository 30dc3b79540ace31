/*
 * Builds models from JSON and puts them, or a camera, into the scene. Each placed thing gets a new
 * object, and the returned reference is to the component added to it.
 */
#include "support/SampleScene.h"

#include "core/Files.h"
#include "engine/render/model/ModelBuilder.h"
#include "support/TestFiles.h"

Model SampleScene::LoadModel(std::string_view name) {
    constexpr std::string_view File = "sample-models.json";
    // The file is read and parsed anew on each call; value() throws when it cannot be read.
    return BuildModel(ContentNode::Parse(Files::Read(TestData(File)).value(), File)[name]);
}

Model SampleScene::ParseModel(std::string_view parts) {
    return BuildModel(ContentNode::Parse(parts, "sample.json"));
}

MeshRenderer& SampleScene::Place(const Model& model, const Vector3& position) {
    SceneObject& object = SceneObject::Create("Sample");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(model);
}

Camera& SampleScene::AddCamera(const Vector3& position, const Vector3& lookedAt) {
    SceneObject& object = SceneObject::Create("Camera");
    // The difference is the viewing direction, so the two points must differ.
    object.SetPose(position, Math::LookRotation(lookedAt - position));
    return object.Add<Camera>();
}
