/*
 * Sets soldiers moving or makes them appear when the player enters a volume or uses an object. The
 * MoveTriggers of a chain hand over through the guide's followed flag: it is set when he is sent
 * off and cleared on his arrival, so no other trigger can send him meanwhile.
 */
#include "game/fpskit/npcs/npc_triggers.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "game/fpskit/npcs/air.h"

namespace bw {
namespace {

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(shown);
    }
}

}  // namespace

void MoveTrigger::OnStart() {
    if (!isStartingTrigger) object().SetActive(false);
    if (npcToMove) {
        npcToMove->leadPlayer = true;
        npcToMove->followOnUse = false;
    }
}

// Tested for as long as the player stays inside, so one who came in before the guide was free
// still sets him off afterwards.
void MoveTrigger::OnTriggerStay(Collider& other) {
    if (!npcToMove || !npcToMove->enabled() || other.object().tag() != Tag::Player || moved ||
        npcToMove->followed || !movePosition) {
        return;
    }
    AIR& guide = *npcToMove;
    guide.GoToPosition(movePosition->position(), runToGoal);
    if (!followSnds.empty() && guide.vocalFx) {
        SoundSource& voice = *guide.vocalFx;
        voice.volume = followVol;
        voice.pitch = Random().Float(0.94f, 1);
        voice.positional = 1;
        voice.clip = Random().Pick(followSnds);
        voice.Play();
    }
    if (nextMoveTrigger) {
        nextMoveTrigger->object().SetActive(true);
        // Resetting both flags lets a trigger that was used before work again, so a chain may lead
        // back to an earlier link.
        nextMoveTrigger->moved = nextMoveTrigger->rotated = false;
    }
    guide.followed = moved = true;
}

// This trigger has to stay active until the guide arrives, because followed is cleared here.
void MoveTrigger::OnFrame() {
    if (!moved || rotated || !npcToMove || !movePosition) return;
    AIR& guide = *npcToMove;
    if (Distance(guide.object().position(), movePosition->position()) > guide.pickNextDestDist) return;
    guide.cancelRotate = false;
    if (guide.playerObj) {
        // An older turn is stopped first, so that two do not steer him at once.
        guide.StopRoutine(&AIR::RotateTowards);
        guide.StartRoutine(&AIR::RotateTowards, guide.playerObj->position(), 10.0f, 2.0f, false);
    }
    guide.followed = false;
    rotated = true;
    object().SetActive(false);
}

void MonsterTrigger::OnStart() {
    ShowAll(npcsToTrigger, false);
}

void MonsterTrigger::OnTriggerEnter(Collider& other) {
    if (other.object().tag() != Tag::Player) return;
    ShowAll(npcsToTrigger, true);
    // The soldiers are shown before the trigger goes, and with it gone they cannot be triggered
    // twice.
    Destroy(object());
}

void MonsterItemTrap::OnStart() {
    ShowAll(npcsToTrigger, false);
}

void MonsterItemTrap::ActivateObject() {
    ShowAll(npcsToTrigger, true);
}

}  // namespace bw
