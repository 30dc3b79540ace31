#include "engine/objects/Time.h"
#include "engine/physics/Physics.h"
#include "gymnast/replay/ReplayManager.h"
#include "scene/Spawner.h"
#include "scene/camera/CameraFollow.h"

namespace {

/// The share of the way to its goal that the camera covers in a second. Slow enough that a giant swing does not
/// shake the picture.
constexpr float CameraSpeed = 2.2f;
/// In a russian the pommel view goes round with the gymnast. A slower camera would cut the corner and lose the body.
constexpr float PommelCameraSpeed = 7;
constexpr float LowestHeight = 0.1f;
constexpr float PommelDistance = 5;
constexpr float EyeOffset = 0.2f;

constexpr LayerMask CameraObstructionMask = ~LayerMask::Of(Layer::IgnoreRaycast, Layer::Ui3D, Layer::Ui, Layer::Player);
/// Only something that stops all five rays counts as in the way, so a pole does not pull the camera in.
const Vector3 CameraRayOffsets[] = {{0, 0, 0}, {0, 0.2f, 0}, {0, -0.2f, 0}, {0.2f, 0, 0}, {-0.2f, 0, 0}};
/// The rays start this far from the gymnast, clear of the apparatus.
constexpr float RayStartDistance = 2;
constexpr float WallClearance = 1;
constexpr float NearestDistance = 0.5f;

/// Towards the target, but with the compass heading of `forwardDir`: the camera tilts to follow and never pans.
Vector3 GetStableLookDirection(const Vector3& cameraPos, const Vector3& targetPos, const Vector3& forwardDir) {
    constexpr float NegligibleSquare = 0.001f;
    Vector3 look = targetPos - cameraPos;
    const Vector3 heading(forwardDir.x, 0, forwardDir.z);
    if (glm::dot(heading, heading) > NegligibleSquare) {
        look = glm::normalize(heading) * std::hypot(look.x, look.z) + Axis::Up * look.y;
    }
    return glm::dot(look, look) < NegligibleSquare ? forwardDir : look;
}

}  // namespace

void CameraFollow::Start() {
    if (playerTransform) Object().SetPosition(playerTransform->Position() + cameraOffset);
}

void CameraFollow::LateUpdate() {
    const ReplayManager* replay = Spawner::singleton ? Spawner::singleton->Replay() : nullptr;
    if (!isInReplay || !replay || !replay->isPaused) SetCameraPositon(Time::Delta());
}

void CameraFollow::SetCameraPositon(float deltaTime) {
    if (!playerTransform) {
        if (editorTransform) Object().SetPosition(editorTransform->Position() + cameraOffset + Axis::Up);
        return;
    }
    switch (cameraView) {
        case CameraView::FirstPerson: return LookFromHead();
        case CameraView::Pommel: return FollowOnPommel(deltaTime);
        case CameraView::PommelFirstPerson: return LookFromHeadOnPommel();
        default: return SetCameraPositionAndRotation(glm::length(cameraOffset) * distanceMultiplier, deltaTime);
    }
}

void CameraFollow::SetCameraPositionAndRotation(float distance, float deltaTime) {
    const Vector3 torso = playerTransform->Position();
    Vector3 goal = torso - cameraDirection * GetCameraDistance(distance);
    goal.y = std::max(goal.y, LowestHeight);
    Object().SetPosition(Math::Lerp(Object().Position(), goal, CameraSpeed * deltaTime));

    // The wider the picture, the less the camera has to tilt to keep the gymnast in it.
    const float laziness = std::max(3 * fovMultiplier * distanceMultiplier, 1.0f);
    TurnTowards(GetStableLookDirection(Object().Position(), torso, cameraDirection),
                CameraSpeed * deltaTime / laziness);
}

Vector3 CameraFollow::PommelSide() const {
    return Math::Normalized(glm::cross(playerTransform->Forward(), Axis::Up));
}

void CameraFollow::FollowOnPommel(float deltaTime) {
    const Vector3 torso = playerTransform->Position();
    const Vector3 side = isPommelDetached ? -cameraDirection : PommelSide();
    const float fraction = PommelCameraSpeed * deltaTime;
    const Vector3 position =
        Math::Lerp(Object().Position(), torso + side * PommelDistance * distanceMultiplier, fraction);
    Object().SetPosition(position);
    if (isPommelDetached) return TurnTowards(GetStableLookDirection(position, torso, cameraDirection), fraction);
    TurnTowards(torso - position, 3 * fraction);
}

void CameraFollow::LookFromHead() {
    const SceneObject& head = *headTransform;
    Object().SetPose(head.Position() + EyeOffset * (head.Up() + head.Forward()), head.Rotation());
}

/// Level with the horizon, and looking down at the hands.
void CameraFollow::LookFromHeadOnPommel() {
    const SceneObject& head = *headTransform;
    const float lift = head.Forward().y;
    Object().SetPose(head.Position() + EyeOffset * head.Up() + (lift + 0.6f) * head.Forward(),
                     Math::FromToRotation(head.Up(), Axis::Up) * head.Rotation() * Math::Euler(70 - 10 * lift, 0, 0));
}

void CameraFollow::TurnTowards(const Vector3& direction, float fraction) {
    Object().SetRotation(Math::Lerp(Object().Rotation(), Math::LookRotation(direction), fraction));
}

float CameraFollow::GetCameraDistance(float maxDistance) const {
    const Vector3 start = playerTransform->Position() - RayStartDistance * cameraDirection;
    float farthest = 0;
    for (const Vector3& offset : CameraRayOffsets) {
        const auto hit = Physics::Raycast({start + offset, -cameraDirection}, maxDistance, CameraObstructionMask);
        if (!hit) return maxDistance;
        farthest = std::max(farthest, hit->distance + RayStartDistance);
    }
    return std::min(std::max(farthest - WallClearance, NearestDistance), maxDistance);
}
