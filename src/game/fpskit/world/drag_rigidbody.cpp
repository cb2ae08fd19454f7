/*
 * Turns a long press of the use button into carrying a body on a spring. OnFrame decides when a
 * grab may start, Grab casts along the aim and connects the tether, and the routine DragObject
 * then moves the tether's end with the view until the button, the body, his health, a throw or the
 * distance ends it. DropObject undoes the hold, also when a collision calls for it. dragState
 * marks the time between TakeHold and DropObject.
 */
#include "game/fpskit/world/drag_rigidbody.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/joints.h"
#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

constexpr float kLongPress = 0.3f;
constexpr float kStretch = 1.4f;  ///< Of his reach; an object that lags farther slips from his hands.
constexpr float kLightThrowMass = 0.5f;

}  // namespace

void DragRigidbody::OnStart() {
    FPSPlayerComponent = Get<FPSPlayer>();
    const FPSRigidBodyWalker& walker = *Get<FPSRigidBodyWalker>();
    // The reach grows with playerHeightMod: at 0.5 and a capsule height of 2, 2.5 becomes 2.5 /
    // 0.75, about 3.33.
    reachDistanceAmt = reachDistance / (1 - walker.playerHeightMod / walker.capsule->height());
}

bool DragRigidbody::useHeld() const {
    return FPSPlayerComponent->InputComponent->useHold &&
           Clock::Now() > FPSPlayerComponent->usePressTime + kLongPress;
}

Ray DragRigidbody::aim() const {
    const FPSPlayer& player = *FPSPlayerComponent;
    return {player.mainCamTransform->position(), player.CameraControlComponent->thirdPersonActive
                                                     ? player.mainCamTransform->forward()
                                                     : player.WeaponBehaviorComponent->weaponLookDirection};
}

float DragRigidbody::reach() const {
    return reachDistanceAmt + FPSPlayerComponent->CameraControlComponent->zoomDistance;
}

void DragRigidbody::OnFrame() {
    const FPSPlayer& player = *FPSPlayerComponent;
    const bool able = !dragState && !player.pressButtonUpState && !player.zoomed && player.hitPoints >= 1;
    if (able && useHeld() && Clock::Now() > player.useReleaseTime + kLongPress) Grab();
}

void DragRigidbody::Grab() {
    const std::optional<Hit> hit = Physics::CastRay(aim(), reach(), layersToDrag, Among::Solids);
    if (!hit) {
        // While this flag is set OnFrame does not grab, so a miss costs one cast and not one in
        // each frame.
        FPSPlayerComponent->pressButtonUpState = true;
        FPSPlayerComponent->useReleaseTime = -8;
        return;
    }
    if (!hit->body || hit->body->kinematic()) return;
    if (!springJoint) springJoint = Object::Make("Rigidbody dragger").Add<SpringTether>();
    springJoint->object().SetPosition(hit->point);
    springJoint->spring = spring;
    springJoint->damper = damper;
    springJoint->slack = distance;
    springJoint->Connect(*hit->body, attachToCenterOfMass ? hit->body->massCenter() : hit->point);
    StartRoutine(&DragRigidbody::DragObject, hit->distance);
}

void DragRigidbody::TakeHold(RigidBody& body) {
    // The drags are saved on the first call of a hold alone; a second save would store the held
    // values, 10 and 5, as the old ones.
    if (!std::exchange(dragState, true)) {
        oldDrag = body.drag;
        oldAngularDrag = body.angularDrag;
    }
    const Ref<SoundSource> pluck = body.Get<SoundSource>();
    // DropObject does not turn gravity off again, so the sound belongs to the first pick-up of a
    // body that hung without it.
    if (!std::exchange(body.gravity, true) && pluck && pluck->enabled()) {
        pluck->pitch = Random().Float(0.75f, 1) * Clock::Scale();
        pluck->Play();
    }
    body.drag = drag;
    body.angularDrag = angularDrag;
}

Routine DragRigidbody::DragObject(float holdDistance) {
    TakeHold(*springJoint->connected());
    // DropObject disconnects the tether, so a drop from a collision ends this loop at its next
    // test; the second DropObject below then finds no body and leaves the drags alone.
    while (useHeld() && springJoint->connected() && FPSPlayerComponent->hitPoints > 0) {
        RigidBody& body = *springJoint->connected();
        springJoint->object().SetPosition(aim().At(holdDistance));
        if (FPSPlayerComponent->InputComponent->firePress) {
            Throw(body);
            break;
        }
        if (Distance(body.object().position(), aim().origin) > kStretch * reach()) break;
        FPSPlayerComponent->FPSWalkerComponent->holdingObject = true;
        co_await NextFrame();
    }
    DropObject();
    FPSPlayerComponent->pressButtonUpState = true;
}

void DragRigidbody::Throw(RigidBody& body) const {
    // From a mass of 1 up the throw adds the same speed, 7 by default: an impulse of 14 on a mass
    // of 2. Below 1 the impulse is fixed at 3.5, so a mass of 0.5 also gets 7 and one of 0.25 gets
    // 14.
    const float weight = body.mass() < 1 ? kLightThrowMass : body.mass();
    body.PushAt(Normalized(aim().direction) * (throwForce * weight), springJoint->object().position(),
                PushMode::Impulse);
    FPSPlayerComponent->WeaponBehaviorComponent->shootStartTime =
        Clock::Now();  // So that this press fires nothing.
}

void DragRigidbody::DropObject() {
    FPSPlayerComponent->FPSWalkerComponent->holdingObject = false;
    FPSPlayerComponent->FPSWalkerComponent->dropTime = Clock::Now();
    dragState = false;
    const Ref<RigidBody> body = springJoint ? springJoint->connected() : nullptr;
    if (!body) return;
    body->drag = oldDrag;
    body->angularDrag = oldAngularDrag;
    springJoint->Disconnect();
}

void DragRigidbody::OnContactBegin(const Contact& contact) {
    if (dropOnPlayerCollision && dragState && contact.other.body() == springJoint->connected()) DropObject();
}

}  // namespace bw
