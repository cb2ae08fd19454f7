/*
 * Gives level objects four behaviours: a deadly trigger, two rustling triggers and an object that
 * may remove itself at the start. The triggers work in OnTriggerEnter, which first sorts out who
 * came in, by WalkerOf or by layer. Foliage takes its clips and volume from the Footsteps on the
 * main camera's parent, while a fence carries its own.
 */
#include "game/fpskit/world/props.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/fpskit/play_audio_at_pos.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/footsteps.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/world/player_body.h"

namespace bw {
namespace {

constexpr LayerMask kPassersBy = LayerMask::Of({KitLayer::Player, KitLayer::Soldier});

// Needs a main camera whose parent has Footsteps; neither is tested for null.
const Footsteps& PlayerFootsteps() {
    return *CameraControl::Main()->object().parent()->Get<Footsteps>();
}

}  // namespace

void InstantDeathCollider::OnCreate() {
    if (!Get<Collider>()) object().Add<BoxShape>();
    Get<Collider>()->SetTrigger(true);
}

void InstantDeathCollider::OnTriggerEnter(Collider& other) {
    if (WalkerOf(other)) {
        FPSPlayer& player = *other.Get<FPSPlayer>();
        // Cleared before the damage, so that the hit meets a player who can be hurt.
        if (killInvulnerable) player.invulnerable = false;
        // One point more than full health: with a maximum of 100 the hit is 101.
        player.ApplyDamage(player.maximumHitPoints + 1);
    } else if (other.Get<RigidBody>()) {
        other.object().SetActive(false);
    }
}

void FoliageRustle::OnStart() {
    rustleFx = object().Add<SoundSource>();
    rustleFx->positional = 1;
    rustleFx->volume = PlayerFootsteps().foliageRustleVol;
    rustleFx->farDistance = 10;
    rustleFx->falloff = Falloff::Even;
}

void FoliageRustle::OnTriggerEnter(Collider& other) {
    if (!kPassersBy.Has(other.object().layer())) return;
    const Footsteps::Clips& rustles = PlayerFootsteps().foliageRustles;
    if (!rustles.empty()) rustleFx->PlayOnce(Random().Pick(rustles));
}

void FenceRustle::OnTriggerEnter(Collider& other) {
    // After a rustle at 5 seconds, an entry at 6 is still ignored and one at 6.1 is heard.
    if (!kPassersBy.Has(other.object().layer()) || Clock::Now() <= lastRustleTime + 1) return;
    lastRustleTime = Clock::Now();
    if (fenceRustles.empty()) return;
    PlayAudioAtPos::PlayClipAt(Random().Pick(fenceRustles), object().position(), rustleVol, 1, 1, 1, 500);
}

void ObjRandomSpawnChance::OnStart() {
    if (!Random().Chance(randomSpawnChance)) Destroy(object());
}

}  // namespace bw
