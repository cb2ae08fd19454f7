/*
 * Fires shells for the player's tank and the enemy's, which share Shoot but differ in what sets it
 * off. A shot starts the reload through `coolingdown` and the rocking of the body through
 * `recoil`. The rocking passes from `recoil` to `originalPos` when the body is fully back, and
 * ends when it is level again.
 */
#include "game/vehicles/tanks/cannon.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/clock.h"
#include "game/level/temp_game_manager.h"
#include "game/player/movement/player_control.h"
#include "game/vehicles/tanks/audio_handling_script.h"
#include "game/vehicles/tanks/shells.h"
#include "game/vehicles/tanks/tank_hud.h"

namespace bw {
namespace {

constexpr int kSmokePuffs = 5;
constexpr float kRockPitch = 10;
constexpr float kRockRate = 5;
constexpr float kActiveRange = 80;

}  // namespace

void Cannon::OnCreate() {
    TempRecoilForce = RecoilForce;
    originalCounter = cooldownCounter;
}

void Cannon::Shoot(const Object& from) {
    // Clearing originalPos too lets a shot fired in mid-rock start the backward half again from
    // wherever the body stands.
    Fire = originalPos = false;
    coolingdown = recoil = true;
    Object& shell = Spawn(projectile, from.position(), from.rotation());
    if (const Ref<Shell> fired = shell.Get<Shell>()) {
        fired->firedBy = object();
        fired->firedFrom = from.position();
    }
    shell.Get<RigidBody>()->Push(shell.forward() * force, PushMode::Impulse);
    Spawn(groundSmoke, object().position(), object().rotation());
    // The drive holds RecoilForce at 0 on the move, so only a standing tank is kicked back.
    if (rigid) rigid->Push(-Turret->forward() * RecoilForce, PushMode::VelocityChange);
    Get<AudioHandlingScript>()->ShootSound();
}

bool Cannon::RockToward(float pitch) {
    const Vec3 goal{pitch, 0, 0};
    const Vec3 angles = Lerp(Body->localEuler(), goal, Clock::FrameTime() * kRockRate);
    // Each step covers only a share of what is left, so the goal needs this snap. With frames of
    // 0.02 s the share is a tenth: 0, 1, 1.9 and so on toward 10.
    const bool arrived = Distance(angles, goal) < 0.01f;
    Body->SetLocalEuler(arrived ? goal : angles);
    return arrived;
}

void Cannon::TurretBackRecoil() {
    if (!recoil || !RockToward(kRockPitch)) return;
    recoil = false;
    originalPos = true;
}

void Cannon::TurretForwardRecoil() {
    if (originalPos && RockToward(0)) originalPos = false;
}

void FireScript::OnCreate() {
    Instance = this;
    // This override replaces the base's, which saves the recoil force and the reload time.
    Cannon::OnCreate();
    if (const Ref<RigidBody> turretBody = Turret->Get<RigidBody>()) rigid = turretBody;
}

void FireScript::OnFrame() {
    const bool keyed = Input::Pressed(Key::LeftControl) && Clock::FrameTime() > 0;
    // Fire stays set through a reload and goes off when it ends; a key press is not stored, so one
    // made meanwhile is lost.
    if (coolingdown || !(Fire || keyed)) return;
    Shoot(TankButtonHandler::IsAiming() ? *TankButtonHandler::Instance->aimButtoninfo.CameraObj
                                        : *bulletSpawnPosition);
    if (fireSmoke) fireSmoke->Get<ParticleEmitter>()->Emit(kSmokePuffs);
}

void EnemyFireScript::OnFrame() {
    const Ref<PlayerControl> player = PlayerControl::Instance;
    const bool near = player && Distance(player->object().position(), object().position()) <= kActiveRange;
    // Leaving before the countdown freezes the reload as well: with 0.4 s to go, it resumes at 0.4
    // when the player is back in range.
    if (TempGameManager::CutsceneOver && !near) return;
    if (coolingdown) {
        cooldownCounter -= Clock::FrameTime();
        coolingdown = cooldownCounter > 0;
        // The counter is itself run down, so it is refilled for the next shot, which comes a frame
        // later at the earliest.
        if (!coolingdown) cooldownCounter = originalCounter;
    } else if (Fire) {
        Shoot(*bulletSpawnPosition);
        if (fireSmoke) fireSmoke->Get<ParticleEmitter>()->Play();
    }
}

}  // namespace bw
