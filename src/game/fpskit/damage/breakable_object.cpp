/*
 * ApplyDamage wears the prop down and shatters it once, then leaves CleanUp to poll until the
 * splinters are gone and destroy the object.
 */
#include "game/fpskit/damage/breakable_object.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/shapes.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/fpskit/weapons/arrow_object.h"

namespace bw {

void BreakableObject::OnStart() {
    if (!breakParticles) breakParticles = Get<ParticleEmitter>();
}

void BreakableObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    // With 150 hit points, two blows of 100 leave 50 and then -50, which breaks it; a third stops
    // here because broken is set.
    if (hitPoints > 0 || broken) return;
    if (breakParticles) breakParticles->Emit(Round(breakParticles->rate));
    if (const Ref<SoundSource> sound = Get<SoundSource>()) {
        sound->pitch = Random().Float(0.95f, 1) * Clock::Scale();
        sound->Play();
    }
    // A prop may be drawn in several parts.
    for (const Ref<Drawable>& part : object().GetAllInTree<Drawable>()) {
        // The emitter is found among the drawables too, and has to stay enabled for the splinters
        // to be seen.
        if (part != breakParticles) part->SetEnabled(false);
    }
    if (const Ref<BoxShape> box = Get<BoxShape>()) box->SetEnabled(false);
    broken = true;
    StartRoutine(&BreakableObject::CleanUp);
}

Routine BreakableObject::CleanUp() {
    while (true) {
        FreePooledObjects(object());
        // The burst is emitted before this routine starts, so a count of zero means that the
        // splinters have died, not that they are still to come.
        if (breakParticles && breakParticles->particleCount() == 0) co_return Destroy(object());
        co_await Wait(0.1f);
    }
}

}  // namespace bw
