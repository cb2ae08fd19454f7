/*
 * Turns places in the world into drags of the look pad and pushes of the stick, worked out from
 * the present line of fire. The player, input and camera instances must exist before any call.
 */
#include "pilot/soldier_controls.h"

#include "engine/scene/clock.h"
#include "game/player/camera/free_camera_look.h"
#include "game/player/input_handler.h"
#include "game/player/movement/player_control.h"
#include "pilot/reflexes.h"

namespace bw {

namespace OnFoot {
namespace {

constexpr float kFastestTurn = 300;  ///< Degrees a second.
/// The share of the miss that one frame's drag takes back; the view smooths its input, and would overshoot.
constexpr float kGain = 0.45f;

}  // namespace

Vec3 Position() {
    return PlayerControl::Instance->object().position();
}

Ray LineOfFire() {
    const InputHandler& input = *InputHandler::Instance;
    const Object& view =
        input.scoped() ? *input.sniperValues.SniperCameraObj : *FreeCameraLook::Instance->CamObj;
    return {view.position(), view.forward()};
}

// Only the heading turns, so the view's offset from the feet swings round and keeps its height.
// With the view 1 m behind the feet and a point far to the east, the result lies about 1 m west of
// them.
Vec3 EyeWhenFacing(Vec3 point) {
    const Ray line = LineOfFire();
    const Quat swing = LookAlong(Flat(point - line.origin)) * Inverse(LookAlong(Flat(line.direction)));
    return Position() + swing * (line.origin - Position());
}

float AimAt(Hands& hands, Vec3 point) {
    const Ray line = LineOfFire();
    const Vec3 wanted = ToEuler(LookAlong(point - line.origin));
    const Vec3 present = ToEuler(LookAlong(line.direction));
    const Vec2 miss{WrapAngle(wanted.y - present.y), WrapAngle(present.x - wanted.x)};

    const float degreesPerUnit =
        FreeCameraLook::Instance->turnSpeed * InputHandler::Instance->LookSensitivity();
    const float most = Reflexes::Current().FastestTurn(kFastestTurn) * Clock::RealFrameTime();
    // With a limit of 300 degrees a second and a frame of 1/30 s, each axis turns 10 degrees at
    // most: a miss of 40 asks for 18 and gets 10, a miss of 10 gets 4.5.
    if (degreesPerUnit > 0) hands.Look(glm::clamp(miss * kGain, -most, most) / degreesPerUnit);
    return Length(miss);
}

float SteerToward(Hands& hands, Vec3 point) {
    const Vec3 offset = Flat(point - Position());
    // Undoes the view's heading, since the stick works relative to the view: x is sideways, z
    // ahead.
    const Vec3 way = Inverse(LookAlong(Flat(LineOfFire().direction))) * Normalized(offset);
    hands.Steer({way.x, way.z});
    return Length(offset);
}

}  // namespace OnFoot

}  // namespace bw
