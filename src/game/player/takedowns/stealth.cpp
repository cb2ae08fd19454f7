/*
 * Carries a takedown from behind through three stages, from the request to the return of the
 * controls. OnFrame takes up Stealthkill, and Begin freezes the victim and keeps him in held_.
 * Approach then walks the player forward until he is within reach, and PlayerAnimationEffect
 * places him and schedules the kill. Kill in turn schedules the end. Time limit, normal end and
 * abort meet in DeactiveStealth, which undoes what the earlier steps switched, so a new side
 * effect in Begin or later needs its reversal there.
 */
#include "game/player/takedowns/stealth.h"

#include "engine/navigation/path_agent.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "game/common/show.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/level/story/tutorial_handling.h"
#include "game/player/animation/animation_control.h"
#include "game/player/camera/free_camera_look.h"
#include "game/player/hud/button_controller.h"
#include "game/player/input_handler.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/takedowns/melee_attack.h"
#include "game/player/takedowns/takedown_steps.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/soldiers/aiming/weapon_manager.h"
#include "game/soldiers/behaviours/common_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

using namespace EnemyKillBookkeeping;

constexpr float kReach = 1.5f;
/// Something is in his way, and he has no stick to get round it.
constexpr float kLongestApproach = 5;
constexpr float kSneakSpeed = 0.15f;
constexpr float kRunSpeedAfter = 0.25f;
constexpr float kCryAfterKill = 0.3f;
// Counted from DisableEnemyGun, so a stabbed victim cries 0.3 + 0.4 = 0.7 s after the kill, just
// before the blood at 0.8 s.
constexpr float kKnifeCryDelay = 0.4f;
constexpr float kSoundPause = 1;
constexpr float kLookAhead = 5;
// Differs from the playerAnimNum of both stagings, 0 and 2.
constexpr float kAnimNumWhenOver = 4;

// Does nothing unless Run is set, so a player who is not running keeps his speed and his animation
// value.
void SetPace(float speed, float run) {
    if (!StateManager::Instance->Run) return;
    PlayerControl::Instance->speed = speed;
    PlayerAnimation().Set("Run", run);
}

}  // namespace

void Stealth::OnStart() {
    Instance = this;
    inputHandler = object().parent()->Get<InputHandler>();
}

// WatchOffer comes before Begin because it may drop the request or clear the offer, and Begin uses
// EnemyPosition without a test.
void Stealth::OnFrame() {
    if (!begun()) WatchOffer();
    if (!Stealthkill) return;
    if (!begun()) Begin();

    // Health is tested here and not IsCorpse, because HoldVictim sets dead on a victim who still
    // lives. Once the stage is Killed, low health is expected and no longer ends the sequence.
    const bool victimLost = !held_ || (stage_ != Stage::Killed && held_->Get<CharacterStats>()->health <= 0);
    if (victimLost || !PlayerRecord()) return DeactiveStealth();
    Takedown::ShowWeapons(false);
    SetPace(kSneakSpeed, 0);
    if (stage_ == Stage::Approach) {
        if (Distance(object().position(), held_->position()) > kReach) return Approach();
        PlayerAnimationEffect();
    }
    // Reached on the frame of the placing and on later ones. PlayerAnimationEffect has moved the
    // stage on by then, so it runs once for each takedown.
    StandStill();
}

/// A request that cannot be met now is dropped: while it stands, the stick is not read.
void Stealth::WatchOffer() {
    if (EnemyPosition && IsCorpse(*EnemyPosition->Get<CharacterStats>())) EnemyPosition = nullptr;
    if (!EnemyPosition) ButtonController::Instance->StealthKillObj->SetActive(false);
    if (Stealthkill) Stealthkill = EnemyPosition && Takedown::PlayerIsAble() && !MeleeAttack::IsRunning();
}

void Stealth::Begin() {
    OnlyOnce = false;
    stage_ = Stage::Approach;
    strangles_ = ButtonController::RandomNumberFor_Stealth == 0;
    // The later steps work on held_, so a change of EnemyPosition during the takedown cannot
    // switch victims.
    held_ = EnemyPosition;
    // Both figures must keep one clock, or a pause would part them.
    animatedInRealTime_ = std::exchange(PlayerAnimation().unscaledTime, false);
    Takedown::FreePlayer();
    ButtonController::Instance->StealthSlowTimeEnd();
    HoldVictim(true);
    held_->Get<AnimationController>()->Set("Forward", 0);
    Show(DisableButtonsDuringStealthKill, false);
    // PlayerAnimationEffect cancels this limit once he is within reach.
    Schedule(&Stealth::DeactiveStealth, kLongestApproach);
}

// Setting dead makes IsCorpse true for a soldier with health left, so killers that test it pass
// him by while he is held. A survivor must get the call with false, or he stays a corpse to them,
// with his brain and agent off.
void Stealth::HoldVictim(bool held) {
    held_->Get<CommonBehavior>()->Stop = held;
    held_->Get<EnemyAI>()->SetEnabled(!held);
    held_->Get<EnemyAI>()->goToPos = false;  // The agent forgets its way.
    held_->Get<PathAgent>()->SetEnabled(!held);
    held_->Get<CharacterStats>()->dead = held;
}

// Pushes the stick forward for him, and is repeated each frame while the distance exceeds kReach.
void Stealth::Approach() {
    BeforeStealth = StateManager::Instance->canMove = true;
    PlayerAnimation().Set("Stealth", true);
    inputHandler->Vertical = 1;
}

void Stealth::StandStill() {
    BeforeStealth = StateManager::Instance->canMove = false;
    inputHandler->Vertical = inputHandler->Horizontal = 0;
}

void Stealth::PlayerAnimationEffect() {
    const Staging& staging = strangles_ ? kStrangling : kKnife;
    // The approach limit must go first. After a 2 s approach it would have 3 s left, and would
    // free a victim whose strangling kills at 3.5 s.
    Cancel(&Stealth::DeactiveStealth);
    stage_ = Stage::WindUp;
    PlayerAnimation().Set("Stealth", true);
    // With the victim's own rotation he faces the same way, and the negative z of the offset puts
    // him at the victim's back.
    PlayerAnimation().object().SetRotation(held_->rotation());
    held_->SetParent(nullptr);
    held_->Get<CapsuleShape>()->SetEnabled(false);
    StealthAnimationStart();
    StealthCam->Get<AnimationController>()->Replay(staging.cameraMove);
    Takedown::PlacePlayer(*held_, staging.offset);
    Takedown::HideStealthTrigger(*held_);

    PlayerAnimation().Set("AnimNum", staging.playerAnimNum);
    // The knife kills at 0.45 s and ends at 4.45 s; the wire kills at 3.5 s and ends at 9.5 s.
    Schedule(strangles_ ? &Stealth::EnemyAnimation : &Stealth::EnemyStabedAnimation2, staging.killAt);
    strangles_ ? Show(EnableWireGrip, true) : Show(Knife2, true);
}

void Stealth::EnemyAnimation() {
    const Ref<AI::weaponmanager> weapons = held_->GetInTree<AI::weaponmanager>();
    if (weapons && !weapons->Weapons.empty()) Show(weapons->Weapons.front()->weaponModel, false);
    Kill(kStrangling);
}

void Stealth::EnemyStabedAnimation2() {
    Schedule(&Stealth::BloodParticlesEffect2, kBloodAfterKill);
    if (const Ref<Object> head = held_->Get<EnemyAI>()->Head) head->Get<CapsuleShape>()->SetEnabled(false);
    Kill(kKnife);
}

// The stage changes before anything else, so that DeactiveStealth no longer counts the victim as a
// survivor. The bookkeeping steps run ahead of KillCharacter, which keeps the rule that the
// registry comes before the death.
void Stealth::Kill(const Staging& staging) {
    CharacterStats& victim = *held_->Get<CharacterStats>();
    AnimationController& anim = *held_->Get<AnimationController>();
    stage_ = Stage::Killed;
    Schedule(&Stealth::DisableEnemyGun, kCryAfterKill);
    // ActiveWeapon is scheduled ahead of DeactiveStealth, which has the same delay but cancels it
    // and clears the held_ it looks at.
    Schedule(&Stealth::ActiveWeapon, staging.afterKill);
    Schedule(&Stealth::DeactiveStealth, staging.afterKill);

    held_->Get<EnemyAI>()->EnemyCanStealth = false;
    MinimapStep(*held_, MinimapItems::RadarOnly);
    ObjectiveStep(victim);
    CounterStep(victim);
    RegistryStep(victim);
    anim.SetEnabled(true);
    anim.Set("Stealth", true);
    anim.Set("AnimNum", staging.victimAnimNum);
    victim.KillCharacter();
    RemoveFromDogSigth(*held_);
}

void Stealth::BloodParticlesEffect2() {
    for (const Ref<ParticleEmitter>& blood : BloodParticle2) blood->Play();
}

// Sounds the victim's end, at most once until EnableStealthSound sets the flag again a second
// later. DeactiveStealth leaves that call pending on purpose of the flag: cancelled, it would stay
// false and later kills would be silent.
void Stealth::DisableEnemyGun() {
    if (!std::exchange(StealthSoundOnce, false)) return;
    strangles_ ? SoundEffectsHelper::Instance->StrangledSoundEffect()
               : Schedule(&Stealth::DieSoundEffect, kKnifeCryDelay);
    Schedule(&Stealth::EnableStealthSound, kSoundPause);
}

void Stealth::DieSoundEffect() {
    SoundEffectsHelper::Instance->Die3Effect();
}

// Switches off just the Camera component of the play camera, whose object stays active, while the
// close-up is switched as a whole object.
void Stealth::StealthAnimationStart() {
    DefaultCam->Get<Camera>()->SetEnabled(false);
    PlayerAnimation().Set("StartStealth", true);
    StealthCam->SetActive(true);
}

void Stealth::StealthAnimationEnd() {
    DefaultCam->Get<Camera>()->SetEnabled(true);
    StealthCam->SetActive(false);
}

void Stealth::ShowButtons() {
    // Begin hid the whole list, but SecondGun comes back only for a weapon that has a second
    // model.
    const bool canDouble =
        static_cast<bool>(WeaponManager::Instance->currentWeapon->twoHandedWeapon.weaponModel);
    for (const Ref<Object>& button : DisableButtonsDuringStealthKill) {
        Show(button, button && (button->name() != "SecondGun" || canDouble));
    }
}

/// DeactiveStealth follows in the same frame, and gives the controls back.
void Stealth::ActiveWeapon() {
    // The point lies 5 units ahead of the victim: if he stands at z = 10 and faces +z, the camera
    // looks at z = 15, the way the player was turned for the kill.
    if (held_) FreeCameraLook::Instance->CameraLook(held_->position() + held_->forward() * kLookAhead);
    Takedown::ShowWeapons(true);
}

// Does nothing when no takedown has begun, so repeated calls are harmless. It also cancels its own
// pending call, which could otherwise cut the next takedown short.
void Stealth::DeactiveStealth() {
    if (!begun()) return;
    for (const auto pending :
         {&Stealth::EnemyAnimation, &Stealth::EnemyStabedAnimation2, &Stealth::ActiveWeapon,
          &Stealth::BloodParticlesEffect2, &Stealth::DeactiveStealth}) {
        Cancel(pending);
    }
    // Must be worked out before held_ is cleared below. It is false as well for a victim who is
    // gone or whose health ran out before the kill.
    const bool survived = held_ && stage_ != Stage::Killed && held_->Get<CharacterStats>()->health > 0;
    if (survived) {
        HoldVictim(false);
        held_->Get<CapsuleShape>()->SetEnabled(true);
    }

    StealthAnimationEnd();
    AnimationController& anim = PlayerAnimation();
    anim.Set("Stealth", false);
    anim.Set("StartStealth", false);
    anim.Set("AnimNum", kAnimNumWhenOver);
    // Puts back the clock that Begin saved.
    anim.unscaledTime = animatedInRealTime_;
    ShowButtons();
    Show(EnableWireGrip, false);
    DeactiveKnife2();
    ButtonController::Instance->StealthKillObj->SetActive(false);
    Takedown::ShowWeapons(true);
    EnemyPosition = held_ = nullptr;
    Stealthkill = BeforeStealth = false;
    OnlyOnce = true;
    SetPace(kRunSpeedAfter, 1);
    if (!survived)
        TutorialHandling::Advance(&TutorialHandling::StealthAttack, &TutorialHandling::MeeleAttack);
}

// Unlike ForgetStep with Forget::All, it leaves the head's collider alone and changes the layer
// without testing for a corpse. With no ally in the level, the layer stays as it was.
void Stealth::RemoveFromDogSigth(const Object& obj) {
    CharacterStats& victim = *obj.Get<CharacterStats>();
    ForgetStep(victim, Forget::Dog);
    if (!EnemyAI::PlayerSoldr) return;
    AllyForgetStep(victim);
    EnemyAI::PlayerSoldr->Get<EnemyAI>()->target = nullptr;
    victim.object().SetLayer(Layer::Default);
}

}  // namespace bw
