/*
 * Moves the scene back under the player once he is too far out. A shift of the roots carries their
 * children along, and loose particles are then shifted by the same amount.
 */
#include "game/fpskit/world/world_recenter.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"
#include "game/fpskit/rig/kit_layers.h"

namespace bw {

void WorldRecenter::OnLateFrame() {
    // Height is left out: a player at (600, 20, 400) is about 721 away, so all moves by (-600, 0,
    // -400) and he ends at (0, 20, 0).
    const Vec3 shift = -Flat(object().position());
    if (Length(shift) <= threshold) return;
    worldRecenterTime = Clock::Now();
    if (Clock::Scale() <= 0) return;
    for (Object* root : RootObjects()) {
        if (root->layer() != KitLayer::Overlay && !root->Get<Canvas>()) root->Move(shift);
    }
    for (const Ref<ParticleEmitter>& emitter : FindAll<ParticleEmitter>()) {
        // These particles move with their object, and a second shift would displace them.
        if (emitter->followsObject) continue;
        for (Particle& particle : emitter->particles()) particle.position += shift;
    }
}

}  // namespace bw
