/*
 * Gives a spent casing a short life that starts each time it is enabled. When the time is up it is
 * switched off, and then destroyed unless it is to be reused. Touching something makes it play a
 * random shell sound, if it has any.
 */
#include "game/player/effects/bullet_casing_destroyer.h"

#include "engine/audio/audio.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/common/layers.h"

namespace bw {
namespace {

constexpr float kLifeSeconds = 1.2f;

}  // namespace

void BulletCasing_Destroyer::OnEnabled() {
    Schedule(&BulletCasing_Destroyer::DeactiveCasing, kLifeSeconds);
}

void BulletCasing_Destroyer::OnDisabled() {
    // Back to the parent's origin, so a reused casing does not start where it last lay.
    object().SetLocalPosition({});
    object().SetLocalRotation({});
    // A casing hidden early would otherwise keep its old timer, which could cut its next showing
    // short.
    Cancel(&BulletCasing_Destroyer::DeactiveCasing);
}

void BulletCasing_Destroyer::DeactiveCasing() {
    object().SetActive(false);
    if (!reused) Destroy(object());
}

void BulletCasing_Destroyer::OnContactBegin(const Contact& contact) {
    const Object& struck = contact.otherObject();
    if (struck.layer() == Layer::PlayerSide || shellSounds.empty()) return;
    Audio::PlayAtPoint(Random().Pick(shellSounds), struck.position());
}

}  // namespace bw
