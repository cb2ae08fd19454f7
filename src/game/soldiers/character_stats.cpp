/*
 * Links a combatant's parts, passes his brain's requests on to them, and turns him into a corpse.
 * Init has to run before Tick, which steps body and aim through the links that Init fills.
 * Requests are plain fields, written here or by the behaviours and read by the parts. Both deaths
 * free his cover and end in BecomeCorpse, but KillCharacter also calls reinforcements and plays an
 * animation and a cry, which a melee takedown brings itself.
 */
#include "game/soldiers/character_stats.h"

#include <array>

#include "engine/addons/minimap/map.h"
#include "engine/animation/animation_controller.h"
#include "engine/navigation/path_agent.h"
#include "game/common/show.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/soldiers/aiming/ik_handler.h"
#include "game/soldiers/aiming/weapon_manager.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/senses/point_of_interest.h"
#include "game/soldiers/unit_control.h"

namespace bw {
namespace {

constexpr float kSoldierHealth = 100;
constexpr float kBossHealth = 300;
constexpr float kCorpseSeconds = 40;
constexpr float kDeathFadeSeconds = 0.12f;
constexpr float kDebugCubeScalePerLevel = 0.05f;

struct Death {
    std::string_view state;
    void (SoundEffectsHelper::*cry)();
};
constexpr Death kCrouchingDeath{"CrouchDeath", &SoundEffectsHelper::Die1Effect};
// Indexed by randomAnim, so successive deaths go through the entries in turn. KillCharacter wraps
// the index by this array's size, and an added entry needs no other change.
constexpr std::array kStandingDeaths{
    Death{"death_from_back_headshot", &SoundEffectsHelper::Die1Effect},
    Death{"death_from_front_headshot", &SoundEffectsHelper::Die2Effect},
    Death{"death_from_the_back", &SoundEffectsHelper::Die3Effect},
};

}  // namespace

// Health depends on the object's name: "Boss" gets 300, anyone else 100. The parts are initialised
// after the links to them are fetched.
void CharacterStats::Init() {
    health = object().name() == "Boss" ? kBossHealth : kSoldierHealth;
    controllerCollider = Get<Collider>();
    plControl = Get<UnitControl>();
    ikHandler = Get<AI::IKHandler>();
    weaponManager = object().GetInTree<AI::weaponmanager>();
    enAI = Get<EnemyAI>();
    if (weaponManager) weaponManager->Init();
    if (plControl) plControl->Init();
    if (ikHandler) ikHandler->Init();
    attackBehavior = Get<AttackBehavior>();
}

void CharacterStats::Tick() {
    if (plControl) plControl->Tick();
    if (ikHandler) ikHandler->Tick();
    Show(selectCube, selected);
    // Running wins over crouching. This comes after the body's step, so the body sees the change
    // in the next one.
    if (run) crouch = false;
    if (alertDebugCube) {
        // An alertLevel of 10 gives a scale of 0.5, and 100 gives 5.
        alertDebugCube->SetLocalScale(Vec3{static_cast<float>(alertLevel) * kDebugCubeScalePerLevel});
    }
    // Repeated in each step while he holds cover, until LeaveCover clears the pointers. The
    // hasCover test comes first and shields a character without an AttackBehavior, whose flag must
    // therefore stay false.
    if (hasCover && attackBehavior->targetCoverPosition) {
        attackBehavior->targetCoverPosition->ShowPlayerCover(false);
        attackBehavior->currentCoverPosition = attackBehavior->targetCoverPosition;
    }
}

void CharacterStats::StopMoving() {
    plControl->moveToPosition = false;
}

// The destination stays in force until StopMoving or another order, so callers need not repeat it.
void CharacterStats::MoveToPosition(Vec3 position) {
    plControl->moveToPosition = true;
    plControl->destPosition = position;
}

void CharacterStats::CallFunctionWithString(std::string_view functionIdentifier, float /*delay*/) {
    Get<AnimationController>()->Play(functionIdentifier);
}

bool CharacterStats::IsClone() const {
    return enAI && enAI->Clone;
}

// A Clone keeps running and alert through this change; crouching ends for him too. It needs an
// EnemyAI.
void CharacterStats::ChangeToNormal() {
    enAI->ChangeAIBehaviour("AI_State_Normal", 0);
    if (!IsClone()) run = alert = false;
    crouch = false;
}

void CharacterStats::ChangeToAlert(Vec3 poi) {
    alert = true;
    StopMoving();
    enAI->GoOnAlert(poi);
}

void CharacterStats::AlertPhase() {
    if (!IsClone()) alert = !alert;
}

void CharacterStats::ChangeRunState() {
    if (!IsClone()) run = !run;
}

// The death animation is started before BecomeCorpse switches his behaviours off. The shared
// animation index moves on after it, even if he died crouching or without an animation.
void CharacterStats::KillCharacter() {
    Show(HUD, false);
    if (enAI) enAI->CallReinforcements();
    EnemyAI::AttackingSound = false;
    PlayDeath();
    FreeCover();
    if (enAI && enAI->OnlyOnce && SoundEffectsHelper::Instance) {
        SoundEffectsHelper::Instance->CancelDifferentEnemySound();
    }
    randomAnim = (randomAnim + 1) % static_cast<int>(kStandingDeaths.size());
    BecomeCorpse(MapMarker::Stays);
}

void CharacterStats::MeeleDeath() {
    EnemyAI::AttackingSound = false;
    FreeCover();
    // Unlike KillCharacter, this lets the map marker go at once with his other behaviours.
    BecomeCorpse(MapMarker::Goes);
}

void CharacterStats::PlayDeath() {
    const Ref<AnimationController> anim = Get<AnimationController>();
    // With the Stealth flag set, the animation now playing is left to finish, and no cry is heard.
    if (!anim || anim->Flag("Stealth")) return;
    const Death& death = crouch ? kCrouchingDeath : kStandingDeaths.at(randomAnim);
    // One who was held still would otherwise die on his feet: nothing steps him again.
    anim->SetEnabled(true);
    anim->speed = 1;
    anim->FadeTo(death.state, kDeathFadeSeconds);
    if (SoundEffectsHelper::Instance) ((*SoundEffectsHelper::Instance).*death.cry)();
}

// Looks the behaviour up afresh instead of using the link, so it also works before Init has run.
void CharacterStats::FreeCover() {
    if (const Ref<AttackBehavior> combat = Get<AttackBehavior>()) combat->LeaveCover();
}

// Switches off his behaviours but leaves this record, parts with the engine's step order and, if
// asked, the map marker. The body stays in the scene for 40 seconds.
void CharacterStats::BecomeCorpse(MapMarker marker) {
    const Ref<Component> spared = marker == MapMarker::Stays ? Get<MapItem>() : nullptr;
    for (const Ref<Component>& part : object().GetAll<Component>()) {
        const bool isBehaviour = part->stepOrder() != kEngineStepOrder;
        if (isBehaviour && part != spared && part.get() != this) part->SetEnabled(false);
    }
    if (controllerCollider) controllerCollider->SetEnabled(false);
    if (const Ref<PathAgent> agent = Get<PathAgent>()) agent->SetEnabled(false);
    // Must follow the loop, which would switch this part off again if it sits on the same object.
    if (enableOnDeath) enableOnDeath->SetEnabled(true);
    Destroy(object(), kCorpseSeconds);
}

}  // namespace bw
