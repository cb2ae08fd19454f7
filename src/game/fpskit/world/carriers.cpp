/*
 * Moves lifts and platforms to and fro, and kills a player caught by the trigger beneath a lift.
 * Each carrier sets its direction when it has passed an end, then moves by stride().
 */
#include "game/fpskit/world/carriers.h"

#include "engine/physics/contact.h"
#include "engine/scene/clock.h"
#include "game/fpskit/play_audio_at_pos.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/shell_ejection.h"
#include "game/fpskit/world/player_body.h"
#include "game/player/effects/orvo_object_pool.h"

namespace bw {

float Carrier::stride() const {
    // Scaling by frame time keeps the pace even: at speed 1 a frame of 1/30 s moves 2 units.
    return direction * speed * Clock::FrameTime() * 60;
}

void Carrier::OnContactBegin(const Contact& contact) {
    Object& other = contact.otherObject();
    // Cartridges that touch a carrier go back to their pool.
    if (other.layer() != KitLayer::Cartridge) return;
    if (const Ref<ShellEjection> shell = other.Get<ShellEjection>()) {
        OrvoObjectPool::instance->RecyclePooledObj(shell->RBPoolIndex, other);
    }
}

void MovingElevator::OnFrame() {
    const float height = object().position().y;
    // Direction is set, not flipped, so staying beyond the end for several frames cannot make it
    // jitter. It may overshoot by about one stride.
    if (height > pointA.y) {
        direction = -1;
    } else if (height < pointB->position().y) {
        direction = 1;
    }
    object().Move(kUp * stride());
}

void MovingPlatform::OnFrame() {
    const float z = object().position().z;
    if (z < pointA->position().z) {
        direction = 1;
    } else if (z > pointB->position().z) {
        direction = -1;
    }
    // Only z is compared with the ends; x moves by the same amount the other way, so the path is
    // about 1.4 strides long.
    object().Move(Vec3{-1, 0, 1} * stride());
}

void ElevatorCrushCollider::OnTriggerEnter(Collider& other) {
    if (fxPlayed || !WalkerOf(other)) return;
    FPSPlayer& player = *other.Get<FPSPlayer>();
    // One more than full health, so the damage exceeds whatever the player has left up to that
    // maximum.
    player.ApplyDamage(player.maximumHitPoints + 1);
    PlayAudioAtPos::PlayClipAt(squishSnd, other.object().position(), 0.75f, 1, 1, 1, 500);
    crushTime = Clock::Now();
    fxPlayed = true;
}

void ElevatorCrushCollider::OnTriggerExit(Collider& other) {
    // An exit within a second of the crush does not arm the trigger again.
    if (WalkerOf(other) && Clock::Now() > crushTime + 1) fxPlayed = false;
}

}  // namespace bw
