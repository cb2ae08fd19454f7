/*
 * Carries out the player's death and hides the blood flash after a hit. Died plays the death,
 * takes him out of the fight, stops his hub and schedules GameOver, so the level ends only after
 * the animation has had time to show.
 */
#include "game/player/player_health.h"

#include "game/common/layers.h"
#include "game/common/show.h"
#include "game/common/tags.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_control_s.h"
#include "game/player/optimize_code.h"
#include "game/player/state_manager.h"
#include "game/soldiers/character_stats.h"

namespace bw {
namespace {

constexpr float kDyingSeconds = 2;
constexpr float kGunnerDyingSeconds = 0.5f;
constexpr float kBloodSeconds = 0.3f;

}  // namespace

void PlayerHealth::Init() {
    Instance = this;
    optimizeCode = Get<OptimizeCode>();
}

void PlayerHealth::Died() {
    Controlpanel->SetActive(false);
    SoundEffectsHelper::Instance->PlayerDieSoundEffect();
    PlayDeath();

    // Soldiers and sensors no longer find him.
    object().SetTag(Tag::Untagged);
    object().SetLayer(Layer::Default);
    DestroyComponent(Get<CharacterStats>());

    // With the hub off, input, movement and the state record are no longer stepped through it
    // while he dies.
    if (optimizeCode) optimizeCode->SetEnabled(false);
    // A player on foot gets 2 seconds; without an AnimationControl the wait is half a second.
    Schedule(&PlayerHealth::GameOver, AnimationControl::Instance ? kDyingSeconds : kGunnerDyingSeconds);
}

// On foot, StandingDeath picks the clip by whether he was lying down. The gunner's figure is used
// only when there is no StateManager, and its IK goes off before the clip starts.
void PlayerHealth::PlayDeath() {
    if (AnimationControl::Instance) PlayerAnimation().Set("Die", true);
    if (StateManager::Instance) {
        PlayerAnimation().Set("StandingDeath", !StateManager::Instance->layingdown);
    } else if (IfCarMachineGunner) {
        IfCarMachineGunner->Get<IKControlS>()->ikActive = false;
        IfCarMachineGunner->Get<AnimationController>()->Play("Death");
    }
}

void PlayerHealth::GameOver() {
    if (GameOverAndCompleteHandler::Instance) GameOverAndCompleteHandler::Instance->GameOverFunc();
}

void PlayerHealth::DeactiveBloodEffect() {
    Schedule(&PlayerHealth::DeactiveEffect, kBloodSeconds);
}

void PlayerHealth::DeactiveEffect() {
    Show(BloodEffect, false);
}

}  // namespace bw
