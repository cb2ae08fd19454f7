// The ways into each state of the brain.

#include <array>

#include "engine/core/log.h"
#include "engine/navigation/path_agent.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/behaviours/common_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/player_or_gunner.h"
#include "game/soldiers/senses/allies_behavior.h"

namespace bw {
namespace {

struct NamedEntry {
    std::string_view name;
    void (EnemyAI::*enter)();
};
// ChangeAIBehaviour compares whole names, and can reach a state method only if it has a row here.
// Rows hold methods without arguments, which leaves out GoOnAlert.
constexpr std::array kEntries{
    NamedEntry{"AI_State_Normal", &EnemyAI::AI_State_Normal},
    NamedEntry{"AI_State_Chase", &EnemyAI::AI_State_Chase},
    NamedEntry{"AI_State_Search", &EnemyAI::AI_State_Search},
    NamedEntry{"AI_State_HasTarget", &EnemyAI::AI_State_HasTarget},
    NamedEntry{"AI_State_Attack", &EnemyAI::AI_State_Attack},
    NamedEntry{"AI_State_OnAlert_RunListOfBehaviours", &EnemyAI::AI_State_OnAlert_RunListOfBehaviours},
    NamedEntry{"AI_State_Cover", &EnemyAI::AI_State_Cover},
    NamedEntry{"AI_State_DecideByStats", &EnemyAI::AI_State_DecideByStats},
};

}  // namespace

void EnemyAI::ChangeAIBehaviour(std::string_view behaviour, float /*delay*/) {
    const auto* entry = std::ranges::find(kEntries, behaviour, &NamedEntry::name);
    // An unknown name schedules nothing, and the soldier stays in his state.
    if (entry == kEntries.end()) return Log::Error(object().Path(), ": a soldier has no state ", behaviour);
    Schedule(entry->enter, 0);
}

void EnemyAI::ResetOrders() {
    // A flag left set would tell the new state that its move order has already been given.
    goToPos = false;
    if (commonBehaviors) commonBehaviors->_initCheck = false;
}

void EnemyAI::ResetOrdersAndCover() {
    ResetOrders();
    charStats->hasCover = false;
}

void EnemyAI::AI_State_Normal() {
    aiStates = AIstates::patrol;
    // A reinforcement keeps his target and his alertness even here.
    if (!Clone) {
        target = nullptr;
        charStats->alert = false;
    }
    ResetOrdersAndCover();
}

void EnemyAI::AI_State_Chase() {
    if (PlayerSoldier) {
        // Done before the early return, so that the agent is resumed whether the ally ends in
        // hastarget or in chase.
        Get<PathAgent>()->Resume();
        if (target) return AI_State_HasTarget();
    }
    aiStates = AIstates::chase;
    ResetOrdersAndCover();
}

void EnemyAI::AI_State_Search() {
    // With neither player nor gunner the state and target stay as they were, yet the orders and
    // cover below are dropped all the same.
    if (const Ref<CharacterStats> player = PlayerOrGunner::Record()) {
        target = player;
        aiStates = AIstates::chase;
    }
    ResetOrdersAndCover();
}

void EnemyAI::AI_State_HasTarget() {
    aiStates = AIstates::hastarget;
    charStats->alert = true;
    ResetOrdersAndCover();
}

void EnemyAI::AI_State_Attack() {
    // Comrades on patrol enter hastarget, not attack, so the alarm does not run on from them
    // through this method.
    if (alliesBehavior) alliesBehavior->AlertAllies();
    aiStates = AIstates::attack;
}

void EnemyAI::AI_State_OnAlert_RunListOfBehaviours() {
    aiStates = AIstates::onAlertBehaviours;
    charStats->run = true;
    ResetOrdersAndCover();
}

void EnemyAI::AI_State_Cover() {
    aiStates = AIstates::cover;
    charStats->run = true;
    // Only the orders are dropped here: the fuller reset would also clear hasCover.
    ResetOrders();
    attackBehavior->findCoverPositions = false;
}

void EnemyAI::AI_State_DecideByStats() {
    aiStates = AIstates::deciding;
    if (!Clone) charStats->run = false;
    ResetOrdersAndCover();
}

void EnemyAI::GoOnAlert(Vec3 poi) {
    pointOfInterest = poi;
    aiStates = AIstates::alert;
}

}  // namespace bw
