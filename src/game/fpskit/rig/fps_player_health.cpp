/*
 * Changes the player's hit points, hunger and thirst and lets him see, hear and feel a hit.
 * UpdateNeeds can heal him after a quiet spell and raises each need by one point per interval; at
 * the maximum, Waste takes hit points through HealPlayer. Hits go through ApplyDamage, which asks
 * Blocks first, then lowers the hit points, flashes, cries out and kicks the camera. Below 1 hit
 * point he counts as dead, and further healing, hunger, thirst or damage is turned away.
 */
#include "engine/audio/sound_source.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/common/show.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fades.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/readouts.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

constexpr float kPainFlashSeconds = 0.75f;
constexpr float kHeavyHit = 30, kBadlyHurt = 40;
constexpr float kNeedUrgent = 85, kNeedFelt = 65;
constexpr Color kRed{1, 0, 0}, kYellow{1, 0.92f, 0.016f};
constexpr int kLeastKick = 50, kMostKick = 100;
constexpr float kBlockedKickShare = 0.025f, kGreatestKickShare = 0.15f;

template <class Readout>
void ShowNeed(float points, float Readout::*value, Object& text, Ref<Object> shadow) {
    Readout& readout = *text.Get<Readout>();
    const auto whole = static_cast<float>(Round(points));
    readout.*value = whole;
    if (shadow) (*shadow->Get<Readout>()).*value = whole;
    // The colour goes by the unrounded points: 84.6 shows as 85 but is still yellow, for red
    // starts above 85.
    text.Get<Label>()->color = points > kNeedUrgent ? kRed : points > kNeedFelt ? kYellow : readout.textColor;
}

/// Degrees; never a small number, but for 0.
float RandomKick() {
    // A draw of 20 becomes 50, -30 becomes -50, and 70 stays as it is.
    const int kick = Random().Int(-kMostKick, kMostKick);
    return static_cast<float>(kick > 0   ? std::max(kick, kLeastKick)
                              : kick < 0 ? std::min(kick, -kLeastKick)
                                         : 0);
}

}  // namespace

void FPSPlayer::UpdateNeeds() {
    const float now = Clock::Now();
    // Waste stamps timeLastDamaged too, so with the default 3 seconds between losses the 7-second
    // delay does not run out while he starves.
    if (regenerateHealth && hitPoints < maxRegenHealth && now > timeLastDamaged + healthRegenDelay) {
        HealPlayer(healthRegenRate * Clock::FrameTime(), false);
    }

    Show({hungerUiObj, hungerUiObjShadow}, usePlayerHunger);
    if (usePlayerHunger) {
        if (now > lastHungerTime + hungerInterval) UpdateHunger(1);
        if (hungerPoints >= maxHungerPoints && now > lastStarveTime + starveInterval) {
            Waste(starveDmgAmt, lastStarveTime);
        }
    }

    Show({thirstUiObj, thirstUiObjShadow}, usePlayerThirst);
    if (usePlayerThirst) {
        if (now > lastThirstTime + thirstInterval) UpdateThirst(1);
        if (thirstPoints >= maxThirstPoints && now > lastThirstDmgTime + thirstDmgInterval) {
            Waste(thirstDmgAmt, lastThirstDmgTime);
        }
    }
}

void FPSPlayer::Waste(float hitPointChange, float& lastTime) {
    if (hitPoints < 1) return;
    // The amount is negative. Passing true makes HealPlayer add it directly, without the blocking
    // and the cries of ApplyDamage.
    HealPlayer(hitPointChange, true);
    FlashPain(PainColor);
    // HealPlayer does not call Die for such a loss, so death is checked here.
    if (hitPoints < 1) Die();
    timeLastDamaged = lastTime = Clock::Now();
}

void FPSPlayer::UpdateHunger(float hungerAmt) {
    if (hitPoints < 1) return;
    hungerPoints = Clamp(hungerPoints + hungerAmt, 0, maxHungerPoints);
    ShowNeed(hungerPoints, &HungerText::hungerGui, *hungerUiObj, hungerUiObjShadow);
    lastHungerTime = Clock::Now();
}

void FPSPlayer::UpdateThirst(float thirstAmt) {
    if (hitPoints < 1) return;
    thirstPoints = Clamp(thirstPoints + thirstAmt, 0, maxThirstPoints);
    ShowNeed(thirstPoints, &ThirstText::thirstGui, *thirstUiObj, thirstUiObjShadow);
    lastThirstTime = Clock::Now();
}

void FPSPlayer::HealPlayer(float healAmt, bool isHungryThirsty) {
    if (hitPoints < 1) return;
    if (hitPoints + healAmt > maximumHitPoints) {
        hitPoints = maximumHitPoints;
    } else if (healAmt < 0 && !isHungryThirsty) {
        ApplyDamage(healAmt);
    } else {
        hitPoints += healAmt;
    }
}

void FPSPlayer::ApplyDamageArray(std::span<const std::any> DamageArray) {
    if (DamageArray.size() < 3) throw std::invalid_argument("damage needs an amount, an attacker and a kind");
    ApplyDamage(std::any_cast<float>(DamageArray[0]), std::any_cast<Ref<Object>>(DamageArray[1]),
                std::any_cast<bool>(DamageArray[2]));
}

void FPSPlayer::ApplyDamage(float damage, Ref<Object> attacker, bool isMeleeAttack) {
    if (hitPoints < 1) {
        if (!showHpUnderZero) hitPoints = 0;
        return;
    }
    const Ref<WeaponBehavior> weapon = WeaponBehaviorComponent;
    const bool blocked = attacker && weapon && Blocks(*attacker, isMeleeAttack);
    if (blocked) {
        ShowBlock();
        // With a blockDefenseAmt of 0.75, a hit of 40 comes down to 10.
        damage *= 1 - weapon->blockDefenseAmt;
        blockState = true;
    }

    timeLastDamaged = Clock::Now();
    // An invulnerable player keeps his hit points but still gets the flash, the cry and the kick.
    if (!invulnerable) hitPoints -= damage;
    if (!blocked) FlashPain(PainColor.WithAlpha(PainColor.a + Random().Float(0, 0.1f)));
    CryOut(damage, blocked);
    if (!CameraControlComponent->thirdPersonActive) KickCamera(damage, blocked);

    // If a blocked hit cancels the guard, blockState stays set and UpdateZoom waits for a new
    // press; otherwise clearing it lets the guard stay up.
    if (weapon && weapon->zoomIsBlock) (weapon->hitCancelsBlock ? zoomed : blockState) = false;
    if (hitPoints < 1) Die();
}

bool FPSPlayer::Blocks(const Object& attacker, bool isMeleeAttack) {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const bool guarding = zoomed && weapon.zoomIsBlock && weapon.blockDefenseAmt > 0 &&
                          Clock::Now() > weapon.shootStartTime + weapon.fireRate;
    if (!guarding || (weapon.onlyBlockMelee && !isMeleeAttack)) return false;
    // This is a cosine, not degrees: 1 is straight ahead and 0 is at his side. A blockCoverage of
    // 0.5 blocks attackers within 60 degrees of forward.
    blockAngle = Dot(Normalized(attacker.position() - object().position()), object().forward());
    return blockAngle > weapon.blockCoverage;
}

void FPSPlayer::ShowBlock() {
    otherfx->PlayOnce(WeaponBehaviorComponent->blockSound);
    if (!blockParticles) return;
    const CameraControl& camera = *CameraControlComponent;
    const Vec3 from =
        camera.thirdPersonActive ? object().position() + kUp * 0.5f : mainCamTransform->position();
    // The third-person point starts from the player himself, so no camera distance is added.
    const float pulledBack = camera.thirdPersonActive ? 0 : camera.zoomDistance + camera.currentDistance;
    blockParticles->SetPosition(from + mainCamTransform->forward() * (blockParticlesPos + pulledBack));
    for (const Ref<ParticleEmitter>& sparks : blockParticles->GetAllInTree<ParticleEmitter>()) {
        sparks->Emit(Round(sparks->rate));
    }
}

void FPSPlayer::FlashPain(Color color) {
    // SetUpHud left this object off. A flash still running is then stopped, so that the new one
    // starts afresh.
    painFadeObj->SetActive(true);
    painFadeComponent->StopRoutines();
    painFadeComponent->StartRoutine(&PainFade::FadeIn, color, kPainFlashSeconds);
}

void FPSPlayer::CryOut(float damage, bool blocked) {
    if (Clock::Now() <= gotHitTimer) return;
    if (FPSWalkerComponent->holdingBreath && painDrown) {
        otherfx->PlayOnce(painDrown);
    } else if (!blocked && painBig && painLittle) {
        // hitPoints is already lowered here: from 45, a hit of 10 leaves 35 and brings the big
        // cry.
        otherfx->PlayOnce(damage > kHeavyHit || hitPoints < kBadlyHurt ? painBig : painLittle);
    } else {
        // Nothing was played, so the timer is left alone and the next hit may cry out at once.
        return;
    }
    gotHitTimer = Clock::Now() + Random().Float(0.5f, 0.75f);
}

void FPSPlayer::KickCamera(float damage, bool blocked) {
    const float pitch = RandomKick();
    const float yaw = RandomKick();
    // At the default 0.016 a hit of 10 gives 10 / 0.16 = 62.5, which the clamp below cuts to 0.15.
    // A kick of 60 degrees on one axis then turns the view by 9.
    float share = damage / (painScreenKickAmt * 10);
    if (zoomed && WeaponBehaviorComponent && !WeaponBehaviorComponent->zoomIsBlock) share /= 3;
    if (blocked) share = kBlockedKickShare;
    const Quat target = FromEuler(mainCamTransform->localEuler() - Vec3{pitch, yaw, 0});
    mainCamTransform->SetLocalRotation(
        Slerp(mainCamTransform->localRotation(), target, Clamp(share, 0, kGreatestKickShare)));
}

}  // namespace bw
