/*
 * Alerts the characters in a zone on request, and prepares the markers for dead and unconscious
 * soldiers. The trigger events keep the list of who is inside, and OnFrame goes through it once
 * when the flag is raised. Each marker registers with the record at or above it and then switches
 * itself off.
 */
#include "game/soldiers/senses/point_of_interest.h"

#include "engine/physics/collider.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {

void PointOfInterest::OnFrame() {
    if (!std::exchange(createPointOfInterest, false)) return;
    for (const Ref<CharacterStats>& character : affectedChars) {
        if (character && character->enAI) character->ChangeToAlert(object().position());
    }
}

void PointOfInterest::OnTriggerEnter(Collider& other) {
    const Ref<CharacterStats> character = other.Get<CharacterStats>();
    // Listed once, so that one request alerts him once.
    if (character && std::ranges::count(affectedChars, character) == 0) affectedChars.push_back(character);
}

void PointOfInterest::OnTriggerExit(Collider& other) {
    std::erase(affectedChars, other.Get<CharacterStats>());
}

void POI_Deadbody::OnStart() {
    owner = object().GetUpward<CharacterStats>();
    owner->enableOnDeath = this;
    SetEnabled(false);
}

void POI_Unconsious::OnStart() {
    owner = object().GetUpward<CharacterStats>();
    owner->enableOnUnconsious = this;
    SetEnabled(false);
}

}  // namespace bw
