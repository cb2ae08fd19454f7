/*
 * Casts a ray from 1 above the player to 0.3 below him, and either records the ground it hits or
 * pushes him down.
 */
#include "game/player/movement/slope_detector.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/player/state_manager.h"

namespace bw {
namespace {

constexpr float kProbeLength = 1.3f;
constexpr float kPullDown = 20;

}  // namespace

void SlopeDetector::GetGroundSliding() {
    if (StateManager::Instance->layingdown) return;
    SlopeAngle = 0;
    const auto hit = Physics::CastRay({object().position() + kUp, -kUp}, kProbeLength);
    if (!hit) return Get<RigidBody>()->Push(-object().up() * kPullDown);

    OnGround = true;
    DistanceToFace = hit->distance;
    HitFacePosition = hit->point;
    HitFaceNormal = hit->normal;
    // On a 30 degree incline the downhill direction lies 120 degrees from up, which gives 120 - 90
    // = 30.
    SlopeAngle = Angle(kUp, DirectionSlope) - 90;
    DirectionSlope = Normalized(Cross(hit->normal, Cross(hit->normal, kUp)));
}

}  // namespace bw
