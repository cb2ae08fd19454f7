/*
 * Runs the melee takedown of a soldier who has already found a target, from the offer on the
 * button to the return of control. The trigger handlers choose Target, the button starts the
 * takedown, and the animation states at the end of the file place the player, turn him and finish
 * it. A timer finishes it too if the animation does not. Target must stay set while running_ is
 * true, since the steps in between read it, and DeactiveMeeleAttack undoes the changes to camera,
 * weapons, IK and animation.
 */
#include "game/player/takedowns/melee_attack.h"

#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/level/story/tutorial_handling.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/camera/camera_collision.h"
#include "game/player/camera/free_camera_look.h"
#include "game/player/hud/button_controller.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/takedowns/takedown_steps.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/soldiers/aiming/ik_handler.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/senses/seen_by_camera.h"

namespace bw {
namespace {

using namespace EnemyKillBookkeeping;

const Vec3 kCameraPlace{1.974f, 1.780117f, -0.743f};
const Vec3 kCameraTurn{18.839f, -70.99001f, 0};
constexpr float kLongestTakedown = 4;
constexpr float kTurnRate = 25;
constexpr float kLookBeyond = 5;

/// The record of a combatant who is not on the player's side, or none.
Ref<CharacterStats> FoeOn(Ref<Object> object) {
    const Ref<CharacterStats> record = object ? object->Get<CharacterStats>() : nullptr;
    // Callers may pass null, as OnFrame does when there is no Target.
    return record && record->team != 0 && object->layer() != Layer::PlayerSide ? record : nullptr;
}

// Switches between two cameras: the default one is enabled exactly when the close-up is hidden.
// The close-up's own animator, and its collision if it has one, are off while it is shown.
void ShowCloseUp(bool shown) {
    Object& closeUp = *Stealth::Instance->StealthCam;
    if (const Ref<CameraCollision> collision = closeUp.Get<CameraCollision>()) collision->SetEnabled(!shown);
    closeUp.Get<AnimationController>()->SetEnabled(!shown);
    Stealth::Instance->DefaultCam->Get<Camera>()->SetEnabled(!shown);
    closeUp.SetActive(shown);
}

}  // namespace

void MeleeAttack::Offer(Ref<Object> soldier) {
    Target = soldier;
    MeleeAttackButton->SetActive(static_cast<bool>(soldier));
}

void MeleeAttack::OnTriggerEnter(Collider& other) {
    const Ref<CharacterStats> foe = FoeOn(other.object());
    const Ref<EnemyAI> brain = other.Get<EnemyAI>();
    // The first soldier in keeps the offer until it is withdrawn. He must have a target, the
    // reverse of the stealth trigger's condition, so the two offers do not start for the same
    // state of a soldier.
    if (foe && !foe->MainObjective && !Target && !running_ && brain && brain->target) Offer(other.object());
}

void MeleeAttack::OnTriggerExit(Collider& other) {
    // During a takedown the victim may leave the trigger as the figures are moved, and Target has
    // to survive that.
    if (FoeOn(other.object()) && !running_) Offer(nullptr);
}

void MeleeAttack::OnFrame() {
    if (running_) {
        // Hides the weapons again each frame in case something has shown them. Without a player
        // record there is nobody left to carry on, so the takedown ends at once.
        PlayerRecord() ? Takedown::ShowWeapons(false) : DeactiveMeeleAttack();
    } else if (const Ref<CharacterStats> foe = FoeOn(Target); foe && IsCorpse(*foe)) {
        Offer(nullptr);  // The dead never leave the trigger, and he would keep the living out.
    }
}

// Checks first, then marks the victim dead, and only then sets up camera, positions and animation.
// A press that fails on the victim has already hidden the button, but leaves running_ false and
// schedules nothing.
void MeleeAttack::MeeleAttackButtonFunc() {
    if (running_ || Stealth::IsKilling() || !Takedown::PlayerIsAble()) return;
    MeleeAttackButton->SetActive(false);
    const Ref<CharacterStats> victim = FoeOn(Target);
    if (!victim || IsCorpse(*victim)) return;

    running_ = StartMeele = true;
    // First, so that the player gets free again whatever goes wrong below.
    Schedule(&MeleeAttack::ActiveWeapon, kLongestTakedown);
    // A fallback: normally the exit from the last animation state ends the takedown sooner and
    // cancels both timers.
    Schedule(&MeleeAttack::DeactiveMeeleAttack, kLongestTakedown);
    AnimationController& anim = PlayerAnimation();
    anim.SetWeight(PlayerLayer::RifleFire, 0);
    HandleShooting::Instance->FireEnabled = false;
    Takedown::FreePlayer();
    // His slow motion runs his animation at another speed than the victim's.
    if (ButtonController::Instance->TimeSlow) ButtonController::Instance->StealthSlowTimeEnd();
    SoundEffectsHelper::Instance->PunchingSoundEffect();
    Fell(*victim);

    StealthAnimationStart();
    Takedown::ShowWeapons(false);
    Show(Stealth::Instance->DisableButtonsDuringStealthKill, false);
    Takedown::PlacePlayer(*Target, kPunchPlace);
    // Both clips move their figures themselves and run on scaled time, so that punches and
    // reactions stay together.
    for (AnimationController* figure : {Target->Get<AnimationController>().get(), &anim}) {
        figure->rootMotion = true;
        figure->unscaledTime = false;
    }
    IK_Handler_Player::Instance->ActiveIK = false;
    DisableEnemy();
}

// Takes the victim out of the other systems before any animation starts, so he cannot be offered
// for stealth or killed a second time meanwhile.
void MeleeAttack::Fell(CharacterStats& victim) {
    Stealth::Instance->RemoveFromDogSigth(victim.object());
    Takedown::HideStealthTrigger(victim.object());
    victim.dead = true;  // His health stays, and nobody must kill him again.
    victim.MeeleDeath();
    if (const Ref<Object> head = victim.Get<EnemyAI>()->Head) head->Get<CapsuleShape>()->SetEnabled(false);
}

// Does the bookkeeping of a kill for the minimap, objective, counter and registry. Reads Target
// without a test, so it must run while the takedown still holds its victim.
void MeleeAttack::DisableEnemy() {
    CharacterStats& victim = *Target->Get<CharacterStats>();
    const Ref<AI::IKHandler> arms = Target->Get<AI::IKHandler>();
    if (arms && arms->SeenByCamera) arms->SeenByCamera->Visible = false;
    MinimapStep(*Target, MinimapItems::Both);
    ObjectiveStep(victim);
    CounterStep(victim);
    RegistryStep(victim);
    Target->Get<EnemyAI>()->EnemyCanStealth = false;
    // The victim's animator must be running for the hit set in StealthAnimationStart to play.
    Target->Get<AnimationController>()->SetEnabled(true);
}

void MeleeAttack::StealthAnimationStart() {
    ShowCloseUp(true);
    // The pose is relative to the camera's parent.
    Stealth::Instance->StealthCam->SetLocalPose({kCameraPlace, FromEuler(kCameraTurn)});
    PlayerAnimation().Set("Melee", true);
    Target->Get<AnimationController>()->Set("MeeleHitNum", 1);
    Target->Get<AnimationController>()->Set("MeeleHits", true);
}

void MeleeAttack::StealthAnimationEnd() {
    ShowCloseUp(false);
}

// Called on entering and on leaving the kick state. The test matters because the state may be left
// after the takedown has ended and Target is null.
void MeleeAttack::KickAdjusPos() {
    if (running_ && Target) Takedown::PlacePlayer(*Target, kKickPlace);
}

void MeleeAttack::RotateTowardsTarget() {
    if (!StartMeele || !Target) return;
    Object& player = *object().parent();
    // Height is dropped, so he turns without tilting when the victim stands higher or lower.
    const Quat facing = LookAlong(Flat(Target->position() - player.position()));
    // Closes a share of the remaining angle per update: at 60 frames a second, 25 / 60 is about
    // 42%.
    player.SetRotation(Slerp(player.rotation(), facing, Clock::FrameTime() * kTurnRate));
}

void MeleeAttack::DeactiveMeeleAttack() {
    // The timer, the animation's exit and OnFrame can each end the takedown. The first to come
    // clears running_, and later calls return without touching anything.
    if (!std::exchange(running_, false)) return;
    // Left pending, these would end the next takedown.
    Cancel(&MeleeAttack::ActiveWeapon);
    Cancel(&MeleeAttack::DeactiveMeeleAttack);
    TutorialHandling::Advance(&TutorialHandling::MeeleAttack, &TutorialHandling::GoToCover);
    HandleShooting::Instance->FireEnabled = IK_Handler_Player::Instance->ActiveIK = true;
    IK_Handler_Player::Instance->ZeroIKValues();
    AnimationController& anim = PlayerAnimation();
    anim.rootMotion = false;
    // Outside a takedown his animation runs on unscaled time, so slow motion does not slow it.
    anim.unscaledTime = true;
    StealthAnimationEnd();
    anim.Set("Melee", false);
    Show(Stealth::Instance->DisableButtonsDuringStealthKill, true);
    Target = nullptr;
    ButtonController::Instance->StealthKillObj->SetActive(false);
    // Target is already null here, so this call brings back the weapons without turning the
    // camera.
    ActiveWeapon();
}

void MeleeAttack::ActiveWeapon() {
    // Looks at a point 5 behind the victim, measured along his own forward direction.
    if (Target) FreeCameraLook::Instance->CameraLook(Target->position() - Target->forward() * kLookBeyond);
    Takedown::ShowWeapons(true);
}

void MeeleKickPosAdjust::OnEntry(AnimationController& /*controller*/) {
    SoundEffectsHelper::Instance->KickSoundEffect();
    MeleeAttack::Instance->KickAdjusPos();
}

void MeeleKickPosAdjust::OnExit(AnimationController& /*controller*/) {
    MeleeAttack::Instance->KickAdjusPos();
}

void MeelePlayerAnimComplete::OnEntry(AnimationController& /*controller*/) {
    SoundEffectsHelper::Instance->LastKickSoundEffect();
    SoundEffectsHelper::Instance->MeeleDieSoundeffect();
}

// The usual end of a takedown: leaving the last state gives control back.
void MeelePlayerAnimComplete::OnExit(AnimationController& /*controller*/) {
    MeleeAttack::Instance->DeactiveMeeleAttack();
}

// Turns the player a little on each update of this state, rather than once on entry, so he follows
// a victim whose clip is moving him.
void MeeleRotateTowardsPlayer::OnUpdate(AnimationController& /*controller*/) {
    MeleeAttack::Instance->RotateTowardsTarget();
}

}  // namespace bw
