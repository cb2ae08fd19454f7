/*
 * Steers a soldier by writing run requests into his CharacterStats, in one of two ways.
 * ChaseBehaviour runs at a target, falls back to the last known position when sight is lost, and
 * ends in a search. GoTowardsPlayer instead keeps him near PlayerBack. Both rely on the brain that
 * Init links.
 */
#include "game/soldiers/behaviours/chase_behavior.h"

#include "engine/navigation/path_agent.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/player_or_gunner.h"
#include "game/soldiers/timers.h"
#include "game/soldiers/turning.h"

namespace bw {
namespace {

constexpr float kSearchRadius = 2;
constexpr float kFollowBeyond = 5;
constexpr float kFaceBeyond = 1;
constexpr float kTooNearToFace = 0.1f;

}  // namespace

void ChaseBehavior::Init() {
    enAI_main = Get<EnemyAI>();
}

void ChaseBehavior::RunTo(Vec3 position) {
    enAI_main->charStats->MoveToPosition(position);
    enAI_main->charStats->run = true;
}

void ChaseBehavior::ChaseBehaviour() {
    EnemyAI& brain = *enAI_main;
    if (brain.target) {
        RunTo(brain.target->object().position());
    } else if (!std::exchange(brain.goToPos, true)) {
        // The exchange makes this a single order: goToPos stays true until something clears it, so
        // later steps leave the destination alone.
        RunTo(brain.lastKnownPosition);
    }
    if (brain.sightRaycasts()) return;

    if (brain.target) {
        brain.lastKnownPosition = brain.target->object().position();
        // Losing the target sends the next steps down the last-known-position path; a Clone keeps
        // his.
        if (!brain.Clone) brain.target = nullptr;
    } else if (Distance(object().position(), brain.lastKnownPosition) < kSearchRadius &&
               Fires(_timerTillNewBehaviour, delayTillNewBehaviour)) {
        brain.AI_State_Search();
    }
}

void ChaseBehavior::GoTowardsPlayer() {
    Get<PathAgent>()->SetEnabled(true);
    const Ref<Object> player = PlayerOrGunner::Figure();
    if (!PlayerBack || !player) return;
    const float distance = Distance(object().position(), PlayerBack->position());
    if (distance > kFollowBeyond) {
        RunTo(PlayerBack->position());
        enAI_main->goToPos = true;
    }
    // Distance is measured to PlayerBack, but he faces the player himself. Between 1 and 5 units
    // he turns without getting a new destination.
    if (distance > kFaceBeyond) InstantlyTurn(player->position());
}

void ChaseBehavior::InstantlyTurn(Vec3 destination) {
    const Vec3 direction = destination - object().position();
    // A shorter direction gives no dependable heading to turn to.
    if (Length(direction) >= kTooNearToFace) EaseRound(object(), LookAlong(direction));
}

}  // namespace bw
