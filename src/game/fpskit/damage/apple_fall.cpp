/*
 * A hit and a touch both lead to Fall, which drops the prop once: gravity being on is itself the
 * mark that it has already fallen.
 */
#include "game/fpskit/damage/apple_fall.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace bw {

void AppleFall::ApplyDamage(float /*damage*/) {
    Fall();
}

void AppleFall::OnContactBegin(const Contact& /*contact*/) {
    Fall();
}

void AppleFall::Fall() {
    // The body is required and used without a check, while the sound is optional.
    RigidBody& body = *Get<RigidBody>();
    if (body.gravity) return;
    if (const Ref<SoundSource> sound = Get<SoundSource>()) {
        sound->pitch = Random().Float(0.75f, 1) * Clock::Scale();
        sound->Play();
    }
    body.gravity = true;
}

}  // namespace bw
