/*
 * Drives the player's physics body and the animation that goes with it. The frame step picks the
 * friction, swaps the health buttons and drains the slow-motion gauge. The fixed step handles
 * cover, or pushes and turns him in the open, and then casts a ray down; its result decides what
 * the next fixed step may do. Contacts can also mark him as standing when the slope probe finds
 * nothing.
 */
#include "game/player/movement/player_control.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/common/adopt_skeleton.h"
#include "game/common/minimap_items.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/hud/button_controller.h"
#include "game/player/movement/slope_detector.h"
#include "game/player/player_health.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/weapon_pickups.h"

namespace bw {
namespace {

constexpr float kLowHealth = 0.4f;
constexpr float kGaugeDrainPerSecond = 0.05f;
constexpr float kPushPerSpeed = 83;
constexpr float kPressPerSpeed = 1.3f * 13;
constexpr float kRampBoost = 1.3f;
constexpr float kGroundProbeLength = 1.5f;
constexpr float kPivotFromAngle = 30;
constexpr float kPivotUntilAngle = 1;
constexpr float kPivotBlendRate = 3;
constexpr float kAimPointDistance = 100;
const Vec3 kFollowPoint{0.2639999f, 1.63f, 0};

}  // namespace

void PlayerControl::Init() {
    Instance = this;
    // In a car the references below stay unset, which is why the frame, physics and contact steps
    // test Car before using them.
    if (Car) return;
    rigidBody = Get<RigidBody>();
    capCol = Get<CapsuleShape>();
    State = Get<StateManager>();
    cam = Camera::Main()->object();
    SetupAnimator();
}

void PlayerControl::SetupAnimator() {
    anim = Get<AnimationController>();
    AdoptSkeletonOfModel(*anim);
}

void PlayerControl::Tick() {
    if (Car) return;
    HandleFriction();
    OfferHealthWhenLow();
    if (ButtonController::Instance->TImeSlowButtonPressed) DrainSlowMotionGauge();
}

void PlayerControl::HandleFriction() {
    capCol->material = horizontal != 0 || vertical != 0 ? zfriction : mfriction;
}

void PlayerControl::OfferHealthWhenLow() {
    // The swap goes one way: when health climbs above 0.4 again, the buttons stay as they were
    // left.
    if (Get<PlayerHealth>()->HealthBar->fill() > kLowHealth) return;
    ButtonController::Instance->WatchAddButtonObj->SetActive(false);
    ButtonController::Instance->EarnHealthButtonObj->SetActive(true);
}

void PlayerControl::DrainSlowMotionGauge() {
    Image& gauge = ButtonController::Instance->slowMotionGauge();
    // At 0.05 a second, a full gauge lasts 20 seconds of frame time.
    gauge.SetFill(gauge.fill() - Clock::FrameTime() * kGaugeDrainPerSecond);
    gauge.object().SetActive(gauge.fill() > 0);
    if (gauge.fill() == 0) ButtonController::Instance->TimeButton();
}

void PlayerControl::FixedTick() {
    if (Car) return;
    if (OnSurface && (State->inCover || State->vaulting)) {
        GetOutOfCover();
        if (!State->Aimming && !State->vaulting) HandleCoverMovement();
    } else if (OnSurface) {
        MoveFreely();
    }
    // In cover or lying down no ray is cast, so OnSurface keeps its last value, and the cover
    // branch above depends on that.
    if (!State->layingdown && !State->inCover) ProbeGround();
}

void PlayerControl::MoveFreely() {
    if (!ButtonController::Instance->GetUpButtonObj->active() && Get<SlopeDetector>()->OnGround) Push();

    if (State->prepareToJump) {
        FindDirectionToJumpTo();
    } else {
        // Arms the jump trigger again once prepareToJump has been lowered.
        State->jumpOnce = false;
        // With a step of 0.02 seconds the blend is 0.1 while the stick is pushed and 1 when it is
        // centred, so the walk eases in but stops at once.
        const float blend = Clock::FrameTime() * (horizontal != 0 || vertical != 0 ? 5.0f : 50.0f);
        currentVertical = Lerp(currentVertical, vertical, blend);
        currentHorizontal = Lerp(currentHorizontal, horizontal, blend);
        anim->Set("Forward", currentVertical);
        anim->Set("Sideways", currentHorizontal);

        // Aims from his own place at a point far ahead of the camera, so he faces what it looks at
        // even when it stands to one side of him.
        const Vec3 toAimPoint =
            Flat(cam->position() + cam->forward() * kAimPointDistance - object().position());
        RotateWhileAimingOrMoving(Angle(object().rotation(), LookAlong(toAimPoint)), toAimPoint);
    }
    SearchForCover();
}

Vec3 PlayerControl::StickInWorld() const {
    return cam->right() * horizontal + cam->forward() * vertical;
}

void PlayerControl::Push() {
    rigidBody->SetMass(kMass);
    DefaultDrag();
    if (!State->canMove) return;
    // Strength times step equals speed whatever the step: a speed of 1 at 0.02 seconds gives 50,
    // which becomes 4150 forward and 845 down.
    const float strength = speed / Clock::FrameTime();
    const float boost = Get<SlopeDetector>()->SlopeAngle >= 1 ? kRampBoost : 1;
    // Normalizing keeps a diagonal, whose length is about 1.41, from pushing harder than a
    // straight direction.
    rigidBody->Push(Normalized(StickInWorld()) * strength * boost * kPushPerSpeed);
    rigidBody->Push(-kUp * strength * kPressPerSpeed);
}

void PlayerControl::RotateWhileAimingOrMoving(float angle, Vec3 dir) {
    // The two thresholds keep the pivot from flickering. With the stick centred, 20 degrees alone
    // starts nothing, but a turn begun at 31 carries on through 20 until less than 1 is left.
    if (angle > kPivotFromAngle) rotateToLookCamDirection = true;
    if (State->canMove && (rotateToLookCamDirection || horizontal != 0 || vertical != 0)) {
        if (angle != 0) TurnTo(dir, turnSpeed);
        if (angle < kPivotUntilAngle) rotateToLookCamDirection = false;
        targetTurnAmount = rotateToLookCamDirection ? 1 : 0;
    }
    // At 3 a second the pivot animation takes a third of a second to blend fully in or out.
    curTurnAmount = MoveToward(curTurnAmount, targetTurnAmount, Clock::FrameTime() * kPivotBlendRate);
    anim->Set("PivotTurn", curTurnAmount);
}

void PlayerControl::FindDirectionToJumpTo() {
    anim->Damp("Sideways", 0, 0.1f, Clock::FrameTime());
    // Sums both sizes, so a pure sideways push still plays as forward movement; a full diagonal
    // gives 2.
    anim->Set("Forward", std::abs(horizontal) + std::abs(vertical));
    const Vec3 direction = Flat(StickInWorld());
    if (direction != Vec3{} && State->canMove) TurnTo(direction, turnSpeed * 2);
    // Fires on the first step of a jump only; the flag then holds it back until free movement
    // resets it.
    if (!std::exchange(State->jumpOnce, true)) anim->Trigger("Jump");
}

void PlayerControl::TurnTo(Vec3 direction, float rate) {
    // Covers a share of the remaining angle, so the turn slows as it closes: a rate of 5 and a
    // step of 0.02 take 30 degrees to 27.
    object().SetRotation(Slerp(object().rotation(), LookAlong(direction), rate * Clock::FrameTime()));
}

void PlayerControl::ProbeGround() {
    const bool hit = Physics::CastRay({RaycastPos->position(), -kUp}, kGroundProbeLength).has_value();
    // Without drag he falls freely; the next push or qualifying contact restores it.
    if (!hit) rigidBody->drag = 0;
    SetOnSurface(hit);
}

void PlayerControl::SetOnSurface(bool onSurface) {
    OnSurface = onSurface;
    anim->Set("OnGround", onSurface);
}

/// A slope of exactly 0 means that the probe found nothing: he hangs on an edge, and must be able to walk.
void PlayerControl::OnContactStay(const Contact& /*contact*/) {
    // Contacts can arrive before Init has fetched State, hence the null test.
    if (Car || !State || State->layingdown || Get<SlopeDetector>()->SlopeAngle != 0) return;
    rigidBody->SetMass(kMass);
    DefaultDrag();
    SetOnSurface(true);
}

void PlayerControl::OnTriggerEnter(Collider& other) {
    Object& item = other.object();
    const Ref<HealthItem> health = item.Get<HealthItem>();
    const Ref<AmmoItem> ammunition = item.Get<AmmoItem>();
    if (!health && !ammunition) return;

    // The two kinds are tested separately, so an item carrying both gives both before it is
    // destroyed.
    if (health) {
        SoundEffectsHelper::Instance->HealthPickupSoundEffect();
        Image& bar = *Get<PlayerHealth>()->HealthBar;
        bar.SetFill(bar.fill() + health->HealthFill);
    }
    if (ammunition) {
        SoundEffectsHelper::Instance->AmmoPickupSoundEffect();
        ammunition->AmmoPickup();
    }
    RemoveMinimapItems(item, MinimapItems::Both);
    Destroy(item);
}

void PlayerControl::DefaultDrag() {
    rigidBody->drag = kDrag;
}

void PlayerControl::ResetFollowPoints() {
    // Relies on child order: the two follow points have to stay the first two children.
    object().child(0).SetLocalPosition(kFollowPoint);
    object().child(1).SetLocalPosition(kFollowPoint);
}

}  // namespace bw
