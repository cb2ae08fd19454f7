/*
 * Runs a cartridge case from ejection to its return to the pool. InitializeShell resets and spins
 * it; from then on each frame either recycles it, once its time is over, or checks whether it
 * should stop moving with the weapon. The limits for that come from the inventory, and the
 * player's movement can cut them short.
 */
#include "game/fpskit/weapons/shell_ejection.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/fpskit/play_audio_at_pos.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/player/effects/orvo_object_pool.h"

namespace bw {

void ShellEjection::InitializeShell(const WeaponBehavior& weapon) {
    // The object is reused, so both flags must be raised again, and the spin of its last use is
    // cleared below.
    parentState = soundState = true;
    dzAiming = weapon.MouseLookComponent->dzAiming;
    RBPoolIndex = weapon.shellRBPoolIndex;
    startTime = Clock::Now();
    shellRemovalTime = startTime + static_cast<float>(weapon.shellDuration);

    RigidBody& body = *Get<RigidBody>();
    body.SetAngularVelocity({});
    // Raised before the impulses, so that a lower limit cannot clip the spin.
    body.maxAngularSpeed = 1000;
    // Half the shells tumble the other way: a setting of 2 gives an impulse of 0.5 to 1.8 in
    // either direction.
    const float shellRotateUp = Random().Chance(0.5f) ? -weapon.shellRotateUp : weapon.shellRotateUp;
    body.TwistLocally(kUp * Random().Float(0.1f, 0.12f) * weapon.shellRotateSide, PushMode::Impulse);
    body.TwistLocally(kRight * Random().Float(0.25f, 0.9f) * shellRotateUp, PushMode::Impulse);
}

void ShellEjection::OnFrame() {
    if (Clock::Now() > shellRemovalTime) {
        OrvoObjectPool::instance->RecyclePooledObj(RBPoolIndex, object());
    } else if (parentState) {
        LeaveWeaponWhenDue();
    }
}

// Age is measured against the limit of the moment, so bullet time beginning midway shortens the
// stay. With the default times, a shell ejected in dead-zone aiming leaves after 0.1 seconds
// instead of 0.5; while the player is parented, only the time limit counts.
void ShellEjection::LeaveWeaponWhenDue() {
    const FPSPlayer& player = *FPSPlayer::Instance;
    const FPSRigidBodyWalker& walker = *player.FPSWalkerComponent;
    const PlayerWeapons& inventory = *player.PlayerWeaponsComponent;
    const float age = Clock::Now() - startTime;
    const bool timeIsUp =
        age > (player.bulletTimeActive ? inventory.shellBtParentTime : inventory.shellParentTime);
    const bool weaponSwings = (dzAiming && age > inventory.shellDzParentTime) || inventory.switching ||
                              (walker.sprintActive && !walker.cancelSprint) ||
                              (walker.prone && walker.moving);
    if (!timeIsUp && (walker.playerParented || !weaponSwings)) return;

    parentState = false;
    object().SetParent(nullptr);
    const Vec3 velocity = player.Get<RigidBody>()->velocity();
    if (walker.playerParented) {
        Get<RigidBody>()->Push(velocity, PushMode::VelocityChange);
    } else if (!walker.sprintActive && !walker.canRun && walker.moving) {
        // On foot the shell inherits just the flattened velocity, so a jump or fall is not passed
        // on. After a sprint it gets no push at all.
        Get<RigidBody>()->Push(Flat(velocity), PushMode::VelocityChange);
    }
}

void ShellEjection::OnContactBegin(const Contact& /*contact*/) {
    // The flag drops at the first contact, so later bounces are silent.
    if (std::exchange(soundState, false) && !shellSounds.empty())
        PlayAudioAtPos::PlayClipAt(Random().Pick(shellSounds), object().position(), 0.75f, 1, 1, 1, 500);
}

}  // namespace bw
