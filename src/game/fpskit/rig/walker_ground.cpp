/*
 * Tells the walker what he stands on and what is in his way, and handles steps, falls, landings
 * and moving platforms. Shape casts set grounded, groundGap_ and rayTooSteep, while contact
 * callbacks set capsuleTooSteep and the platform he rides. TrackFall relies on the results of
 * TestGround, so the ground has to be tested first. The jump code reads both steepness flags
 * before it lets him take off.
 */
#include "engine/animation/animation_controller.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/footsteps.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/weapons/weapon_pivot.h"
#include "game/fpskit/world/carriers.h"

namespace bw {
namespace {

constexpr float kHeadOn = 155;  ///< Degrees between his way and a wall's normal; he slides along the rest.
constexpr float kRiserSteepness = 85;
constexpr float kToeHeight = 0.06f, kToeReach = 0.15f;
constexpr float kStepSeconds = 0.3f;
constexpr float kHardLanding = 2;
constexpr float kSteepestDeck = 70;
constexpr float kScrambleHeight = 0.2f;

}  // namespace

bool FPSRigidBodyWalker::stepping() const {
    return Clock::Now() < stepTime_ + kStepSeconds;
}

void FPSRigidBodyWalker::TestGround() {
    // A sphere a tenth narrower than the check radius is less likely to take a wall he brushes
    // against for ground.
    const float radius = capsuleCheckRadius * 0.9f;
    const std::optional<Hit> ground = Physics::CastSphere({object().position(), -kUp}, radius,
                                                          capsuleCastHeight * 1.2f, clipMask, Among::Solids);
    if (grounded && !ground) airTime = Clock::Now();
    grounded = ground.has_value();
    rayTooSteep = false;
    // Without ground, groundNormal_, groundGap_ and the footstep material keep their last values,
    // so read them together with grounded.
    if (!ground) return;
    groundNormal_ = ground->normal;
    // The cast starts at the body's centre, half a standing height above the feet. With height 2,
    // radius 0.4 and distance 0.7, the gap is 0.7 + 0.4 - 1 = 0.1.
    groundGap_ = std::max(0.0f, ground->distance + radius - standingCapsuleheight / 2);
    FootstepsComponent->materialType = ground->object->tag();

    // The sphere finds the edge of a stair steep; a ray tells whether the surface is.
    const Vec3 spot = ground->point - Flat(ground->normal) * kToeHeight;
    // The spot lies up to 6 cm against the normal's horizontal part, so at a stair's edge the ray
    // comes down on the tread. On level ground it stays where the sphere touched.
    const std::optional<Hit> surface =
        Physics::CastRay({spot + kUp * maxStepHeight, -kUp}, rayCastHeight, clipMask, Among::Solids);
    rayTooSteep = !inWater && surface && Angle(surface->normal, kUp) > static_cast<float>(slopeLimit);
}

void FPSRigidBodyWalker::StopAtObstacle() {
    if (inputY == 0) return;
    const float radius = capsuleCheckRadius / 2;
    // The capsule's lower end begins at maxStepHeight, which leaves anything lower to StepUp.
    const Vec3 low = feet() + kUp * (maxStepHeight + radius);
    // The maximum keeps the upper end from sinking below the lower one when the capsule is short.
    const Vec3 high = feet() + kUp * std::max(capsule->height() - capsuleCheckRadius, maxStepHeight + radius);
    const std::optional<Hit> wall =
        Physics::CastCapsule(low, high, radius, moveDirection(), capsuleCastDist, clipMask, Among::Scenery);
    // A wall met squarely gives 180 degrees, so only one within 25 degrees of head-on stops him.
    // Sideways input is left alone.
    if (wall && Angle(wall->normal, moveDirection()) > kHeadOn) inputY = 0;
}

// Lifts him onto a stair with three rays: one at the toes finds the riser, one at knee height
// checks that the way above it is free, and one downwards finds the tread.
void FPSRigidBodyWalker::StepUp() {
    if (!moving || Clock::Now() < stepTime_ + stepDelay) return;
    const Vec3 way = moveDirection();
    const auto cast = [this](Vec3 from, Vec3 direction, float reach) {
        return Physics::CastRay({from, direction}, reach, clipMask, Among::Solids);
    };
    const std::optional<Hit> riser = cast(feet() + kUp * kToeHeight, way, capsule->radius() + kToeReach);
    // A surface whose normal is less than 85 degrees from up is a slope, which he walks up without
    // a lift.
    if (!riser || Angle(riser->normal, kUp) < kRiserSteepness) return;
    const Vec3 knee = feet() + kUp * maxStepHeight;
    if (cast(knee, way, riser->distance + kToeReach)) return;
    const std::optional<Hit> tread = cast(knee + way * (riser->distance + kToeHeight), -kUp, maxStepHeight);
    if (!tread) return;

    // Half the way is enough for the round foot to roll over; a low step is taken whole.
    const float rise = maxStepHeight - tread->distance;
    // With maxStepHeight 0.4 and a tread found 0.1 below the knee, rise is 0.3; a stepHeight of
    // 0.1 then lifts him 0.15. A rise of 0.08 is taken in full.
    object().Move(kUp * std::max(rise / 2, std::min(rise, stepHeight)));
    RigidbodyComponent->SetVelocity(Flat(RigidbodyComponent->velocity()));
    stepTime_ = Clock::Now();
}

void FPSRigidBodyWalker::TrackFall() {
    const float height = object().position().y;
    if (!grounded && !climbing && !swimming) {
        // Keeps the highest point since he left the ground, so a jump counts from its peak and not
        // from where it began.
        fallStartLevel_ = falling_ ? std::max(fallStartLevel_, height) : height;
        falling_ = true;
        fallingDistance = fallStartLevel_ - height;
        return;
    }
    fallingDistance = 0;
    // Climbing or swimming also ends the fall, but without ground there is neither landing nor
    // damage.
    if (!std::exchange(falling_, false) || !grounded) return;
    // Ground is detected before the feet touch it, so the remaining gap is added. From a peak of
    // 5, at height 2.1 with a gap of 0.1, the drop is 3.
    const float drop = fallStartLevel_ - (height - groundGap_);
    // UpdateJump plays the landing of a jump itself, hence the check for jumping.
    if (drop > kHardLanding && !jumping && Clock::Now() > landStartTime + stepDelay) PlayLanding();
    if (drop > fallDamageThreshold && !inWater) CalculateFallingDamage(drop);
}

void FPSRigidBodyWalker::CalculateFallingDamage(float distance) {
    if (fallDamageMultiplier > 0) FPSPlayerComponent->ApplyDamage(distance * fallDamageMultiplier);
}

void FPSRigidBodyWalker::PlayLanding() {
    landStartTime = Clock::Now();
    if (!inWater) FootstepsComponent->LandingSfx(landfx);
    FPSPlayerComponent->WeaponPivotComponent->PlayLandAnim();
    FPSPlayerComponent->mainCamTransform->Get<AnimationController>()->Trigger("CamLand");
}

void FPSRigidBodyWalker::Teleport(Vec3 position) {
    object().SetPosition(position);
    Get<RigidBody>()->SetVelocity({});
    // Forgetting the fall keeps the height difference between the two places from counting as a
    // drop.
    falling_ = false;
    fallingDistance = 0;
}

bool FPSRigidBodyWalker::UnderFoot(Vec3 point) const {
    return point.y < feet().y + capsuleCheckRadius;
}

// A null platform ends the ride: the player goes back under mainObj, while the camera and the
// visible character are left without a parent.
void FPSRigidBodyWalker::Ride(Ref<Object> platform) {
    object().SetParent(platform ? platform : mainObj);
    CameraObj->SetParent(platform);
    CameraObj->SetLocalScale(Vec3{1});
    if (PlayerCharacterObj) PlayerCharacterObj->SetParent(platform);
    playerParented = parentState = static_cast<bool>(platform);
}

void FPSRigidBodyWalker::OnContactBegin(const Contact& contact) {
    if (parentState || !contact.otherObject().Get<Carrier>()) return;
    const auto bearsHim = [this](const ContactPoint& point) {
        return UnderFoot(point.position) && Angle(point.normal, kUp) < kSteepestDeck;
    };
    if (std::ranges::any_of(contact.points, bearsHim)) Ride(contact.otherObject());
}

void FPSRigidBodyWalker::OnContactStay(const Contact& contact) {
    OnContactBegin(contact);  // He may have touched the deck's side before he stood on it.
    for (const ContactPoint& point : contact.points) {
        if (!UnderFoot(point.position)) continue;
        lowpos = std::min(lowpos, point.position.y);
        const bool steep = !inWater && Angle(point.normal, kUp) > static_cast<float>(slopeLimit);
        // Steepness counts only once his feet are more than 0.2 above the lowest contact since
        // lowpos was reset. With lowpos at 1, feet at 1.1 do not count and feet at 1.3 do.
        capsuleTooSteep = steep && lowpos < feet().y - kScrambleHeight;
    }
}

void FPSRigidBodyWalker::OnContactEnd(const Contact& contact) {
    if (playerParented && contact.otherObject().Get<Carrier>()) Ride(nullptr);
    parentState = inWater = capsuleTooSteep = false;
    // The body's centre lies above the feet, so the next contact underfoot lowers it again.
    lowpos = object().position().y;
}

}  // namespace bw
