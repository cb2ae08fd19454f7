/*
 * Moves and turns the rig of the play camera. Follow eases the rig toward Target in physics steps,
 * and Glide spreads each move over the frames between them. OnFrame then picks what to look at: a
 * locked target first, then a takedown's victim, then the tutorial's soldier, and otherwise the
 * look input decides. Both ways of turning share lookAngle and tiltAngle: TurnRigToward and
 * TiltPivotToward write back the angles they reach, so free look carries on from there without a
 * jump.
 */
#include "game/player/camera/free_camera_look.h"

#include "engine/addons/touch/touch_controls.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "game/common/selected_level.h"
#include "game/level/story/tutorial_handling.h"
#include "game/player/input_handler.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/weapons/player_auto_target_sight.h"

namespace bw {
namespace {

using Tutorial = TutorialHandling;

constexpr float kCoverYawRange = 360;
const Vec3 kVictimOffset{-0.1f, 0.5f, 0};

// At 100 frames a second this is 0.5, half of the remaining turn in each frame. In a pause it is 0
// and the view holds still.
float LookAtBlend() {
    return 50 * Clock::FrameTime();
}

void TellTutorialOfDrag() {
    if (Tutorial::Advance(&Tutorial::DragTheFinger, &Tutorial::ShootTheTarget)) return;
    const Ref<PlayerControl> player = PlayerControl::Instance;
    // This step wants both at once, so a drag counts only while there is movement input.
    if (player && (player->horizontal != 0 || player->vertical != 0)) {
        Tutorial::Advance(&Tutorial::MoveTheJoystickAndDragTheFinger, &Tutorial::ShootTheTarget);
    }
}

}  // namespace

void FreeCameraLook::OnCreate() {
    Instance = this;
    Pivot::OnCreate();
    // Replaces the camera that the base class found by its tag, so the pivot has to be taken anew.
    cam = CamObj;
    cam->SetLocalPosition(Flat(cam->localPosition()) + kRight * CamPos.x);
    pivot = cam->parent();
}

void FreeCameraLook::Follow(float deltaTime) {
    if (object().position() != shown_) followed_ = object().position();  // Someone else has moved it.
    followedBefore_ = followed_;
    followed_ = Lerp(followed_, Target->position(), deltaTime * moveSpeed);
    followedAt_ = Clock::PreciseNow();
    object().SetPosition(followed_);
    // Read back from the object, because the exact comparisons with shown_ need the value as the
    // object returns it.
    shown_ = object().position();
}

void FreeCameraLook::Glide() {
    // Before the first Follow there is nothing to glide between, and a rig that was moved from
    // elsewhere is left there until the next one.
    if (followedAt_ < 0 || object().position() != shown_) return;
    const auto since = static_cast<float>(Clock::PreciseNow() - followedAt_);
    // Half a physics step after Follow the share is 0.5 and the rig stands midway, so it is shown
    // up to one step late.
    object().SetPosition(Lerp(followedBefore_, followed_, since / Clock::PhysicsStep()));
    shown_ = object().position();
}

void FreeCameraLook::OnFrame() {
    Glide();
    if (const Ref<Object> locked = PlayerAutoTargetSight::LockedTarget()) {
        // Shots leave from the camera, which stands to one side of the rig.
        const Vec3 point = locked->position() + lockedOffset - object().right() * CamPos.x;
        TurnRigToward(point, LookAtBlend());
        TiltPivotToward(point, LookAtBlend());
    } else if (Stealth::IsKilling()) {
        const Ref<Object> victim = Stealth::Instance->EnemyPosition;
        // With the victim gone the view holds, and look input is not read either.
        if (!victim) return;
        TurnRigToward(victim->position() + kVictimOffset, LookAtBlend());
        TiltPivotToward(victim->position(), LookAtBlend());
    } else if (SelectedLevel() != kTutorialLevel || !LookAtTutorialSoldier()) {
        // The base class uses `target` to decide whether to follow; the place to go comes from
        // `Target`.
        if (PlayerControl::Instance) target = PlayerControl::Instance->object();
        HandleRotationMovement();
    }
}

bool FreeCameraLook::LookAtTutorialSoldier() {
    if (!Tutorial::Instance) return false;
    const Tutorial& tutorial = *Tutorial::Instance;
    const Ref<Object> soldier = tutorial.DogAttackButton ? tutorial.EnemyForDogAttack
                                : tutorial.StealthAttack ? tutorial.EnemyForStealthAttack
                                : tutorial.MeeleAttack   ? tutorial.EnemyForMeeleAttack
                                                         : nullptr;
    if (!soldier) return false;
    TurnRigToward(soldier->position() + kVictimOffset, LookAtBlend());
    // In the melee step the rig turns but the pitch stays as it is.
    if (tutorial.DogAttackButton || tutorial.StealthAttack)
        TiltPivotToward(soldier->position(), LookAtBlend());
    return true;
}

void FreeCameraLook::CameraLook(Vec3 EnemyPosition) {
    TurnRigToward(EnemyPosition, 1);
    TiltPivotToward(EnemyPosition, 1);
}

void FreeCameraLook::TurnRigToward(Vec3 point, float blend) {
    const Vec3 direction = Flat(Normalized(point - object().position()));
    // A point straight above or below leaves no level direction, and the rig then keeps its
    // heading.
    const Quat goal = LookAlong(direction == Vec3{} ? object().forward() : direction);
    object().SetRotation(Slerp(object().rotation(), goal, blend));
    lookAngle = object().euler().y;
}

void FreeCameraLook::TiltPivotToward(Vec3 point, float blend) {
    const Vec3 direction = Normalized(point - pivot->position());
    const Quat goal = LookAlong(direction == Vec3{} ? pivot->forward() : direction);
    pivot->SetRotation(Slerp(pivot->rotation(), goal, blend));
    // An angle of 350 becomes -10, which the clamp in HandleRotationMovement takes as looking up
    // and not as far beyond tiltMax.
    tiltAngle = WrapAngle(pivot->euler().x);
}

void FreeCameraLook::HandleRotationMovement() {
    const Vec2 input = ReadLookInput();
    const bool smoothed = turnsmoothing > 0;
    smoothX =
        smoothed ? Spring(smoothX, input.x, smoothXvelocity, turnsmoothing, Clock::FrameTime()) : input.x;
    smoothY =
        smoothed ? Spring(smoothY, input.y, smoothYvelocity, turnsmoothing, Clock::FrameTime()) : input.y;
    // The smoothing stands still in a pause, and what it holds would spin the view for as long as that lasts.
    if (Clock::FrameTime() == 0) return;

    lookAngle += smoothX * turnSpeed;
    if (StateManager::Instance && StateManager::Instance->inCover) {
        // With a middle of 90, a lookAngle of 500 is 410 away. That wraps to 50 and gives 140, the
        // same heading without the extra turn.
        const float middle = static_cast<float>(coverDirection) * Angle(object().forward(), kForward);
        // Whole turns made before he took cover must not throw the view round.
        if (std::abs(lookAngle - middle) > kCoverYawRange) lookAngle = middle + WrapAngle(lookAngle - middle);
    }
    object().SetEuler({0, lookAngle, 0});

    // Positive pitch looks down, hence the subtraction. With the default limits, -40 less 10 * 1.5
    // would be -55 and stops at -45.
    tiltAngle = Clamp(tiltAngle - smoothY * turnSpeed, -tiltMin, tiltMax);
    pivot->SetLocalEuler({tiltAngle, 0, 0});
}

Vec2 FreeCameraLook::ReadLookInput() const {
    const Ref<InputHandler> input = InputHandler::Instance;
    // Without an input handler the mouse is read, and LookSensitivity scales only the touch drag.
    if (!input || !input->Mobile) return {Input::Axis("Mouse X"), Input::Axis("Mouse Y")};
    const Vec2 drag =
        Vec2{TouchControls::Axis("Mouse X"), TouchControls::Axis("Mouse Y")} * input->LookSensitivity();
    if (drag != Vec2{}) TellTutorialOfDrag();
    return drag;
}

}  // namespace bw
