/*
 * Helpers that carry an explosion to props and kit soldiers, and that show, hide and sound the
 * exploding device. Receivers are found by looking for known components on the object struck, and
 * one without them is passed over.
 */
#include "game/fpskit/damage/blast_receivers.h"

#include "engine/audio/sound_source.h"
#include "engine/render/model.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/fpskit/damage/apple_fall.h"
#include "game/fpskit/damage/breakable_object.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/damage/location_damage.h"
#include "game/fpskit/damage/mine_explosion.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"

namespace bw {
namespace BlastReceivers {
namespace {

// Returns whether the receiver exists, not whether the damage had an effect, so that callers can
// stop at the first one found.
template <class Receiver>
bool Damage(Object& prop, float damage) {
    const Ref<Receiver> receiver = prop.Get<Receiver>();
    if (receiver) receiver->ApplyDamage(damage);
    return static_cast<bool>(receiver);
}

}  // namespace

Ref<WeaponEffects> RigEffects() {
    const Ref<CameraControl> camera = CameraControl::Main();
    const Ref<FPSPlayer> player = camera && camera->playerObj ? camera->playerObj->Get<FPSPlayer>() : nullptr;
    return player ? player->WeaponEffectsComponent : nullptr;
}

void DamageProp(Object& prop, float damage) {
    // The || chain stops at the first true: a prop with both a BreakableObject and an AppleFall is
    // damaged only as a breakable.
    Damage<BreakableObject>(prop, damage) || Damage<ExplosiveObject>(prop, damage) ||
        Damage<MineExplosion>(prop, damage) || Damage<AppleFall>(prop, damage);
}

// The empty direction matters: CharacterDamage::PushCorpse then skips its directed push and throws
// the corpse away from the blast's origin instead.
void DamageSoldierPart(Object& part, float damage, Vec3 origin, Ref<Object> attacker) {
    if (const Ref<CharacterDamage> body = part.Get<CharacterDamage>())
        body->ApplyDamage(damage, {}, origin, attacker, false, true, nullptr, 0);
    if (const Ref<LocationDamage> limb = part.Get<LocationDamage>())
        limb->ApplyDamage(damage, {}, origin, attacker, false, true);
}

void ShowModels(Object& device, bool shown) {
    for (const Ref<Model>& model : device.GetAllInTree<Model>(Hidden::Include)) model->SetEnabled(shown);
}

void PlayBlastSound(Ref<SoundSource> source) {
    if (!source) return;
    // At a time scale of 0.5 the pitch lies between 0.375 and 0.5.
    source->pitch = Random().Float(0.75f, 1) * Clock::Scale();
    source->Play();
}

bool SoundOver(Ref<SoundSource> source) {
    // A missing source counts as over, so waiting for the sound cannot hang on a silent device.
    return !source || !source->playing();
}

}  // namespace BlastReceivers
}  // namespace bw
