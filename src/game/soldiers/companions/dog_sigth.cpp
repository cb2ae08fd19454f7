/*
 * Keeps a list of the living soldiers inside a trigger, picks one as the dog's target and sends
 * the dog at him on command. The trigger events add and remove men, Tick drops the dead and makes
 * the pick, and DogAttack hands that pick to DogScript. Init must have set Instance before a dog's
 * kill calls Forget.
 */
#include "game/soldiers/companions/dog_sigth.h"

#include "engine/navigation/path_agent.h"
#include "engine/physics/collider.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/level/story/tutorial_handling.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/companions/dog_script.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

/// A dog this far behind is brought up before it is sent.
constexpr float kStrayed = 8;

bool IsPrey(Ref<Object> object) {
    return object && EnemyKillBookkeeping::LivingSoldier(*object) && object->Get<EnemyAI>();
}

}  // namespace

void DogSigth::Init() {
    Instance = this;
}

void DogSigth::OnTriggerEnter(Collider& other) {
    const Ref<CharacterStats> record = other.Get<CharacterStats>();
    // Leaves out non-combatants, and a man who is already listed, so that he has one entry at
    // most.
    if (!IsPrey(other.object()) || record->team == 0 || std::ranges::count(trackingTargets, record) > 0)
        return;
    trackingTargets.push_back(record);
}

void DogSigth::OnTriggerExit(Collider& other) {
    // Leaving the trigger also ends his time as the pick, even if he is still in view.
    if (std::erase(trackingTargets, other.Get<CharacterStats>()) > 0 && DogTarget.get() == &other.object()) {
        DogTarget = nullptr;
    }
}

void DogSigth::Tick() {
    std::erase_if(trackingTargets,
                  [](const Ref<CharacterStats>& each) { return !each || !IsPrey(each->object()); });
    // A living pick is kept even when he moves out of the viewing angle.
    if (!IsPrey(DogTarget)) DogTarget = nullptr;
    for (const Ref<CharacterStats>& enemy : trackingTargets) {
        const Vec3 direction = enemy->object().position() - object().position();
        // The first match in order of entry wins, not the nearest. The angle is taken from the
        // parent's forward, the direction from this object.
        if (!DogTarget && Angle(object().parent()->forward(), direction) < PlayerSight)
            DogTarget = enemy->object();
    }
    DogAttackButton->SetActive(DogTarget && !Stealth::IsKilling());
}

// The call is heard even if there is no one to attack or the dog is already busy, but then nothing
// else happens.
void DogSigth::DogAttack() {
    SoundEffectsHelper::Instance->GoGoSoundEffect();
    DogScript& dog = *DogScript::Instance;
    if (!DogTarget || dog.AttackMode) return;
    // A dog 8 or more away is set down at the player's back, facing as that point does, and starts
    // from there.
    if (dog.ReturnDistance() >= kStrayed) {
        Dog->SetRotation(dog.PlayerBack->rotation());
        dog.agent->Teleport(dog.PlayerBack->position());
    }
    TutorialHandling::Advance(&TutorialHandling::DogAttackButton, &TutorialHandling::SlowMotion);
    dog.Target = DogTarget;
    dog.AttackMode = true;
}

void DogSigth::Forget(CharacterStats& victim) {
    std::erase(trackingTargets, Ref<CharacterStats>(victim));
    // Cleared whoever it was; the next Tick picks again from the men left.
    DogTarget = nullptr;
}

}  // namespace bw
