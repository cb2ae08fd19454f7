/*
 * Opens a cage when a character walks into its trigger, and separately holds back the animations
 * inside until they are wanted. The second component also swaps its two texts and reports the
 * level as won.
 */
#include "game/level/objectives/dino_cage.h"

#include "engine/animation/animation_controller.h"
#include "engine/physics/collider.h"
#include "game/common/minimap_items.h"
#include "game/common/show.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/player/movement/player_control.h"
#include "game/soldiers/character_stats.h"

namespace bw {
namespace {

constexpr float kSecondTextSeconds = 3;

}  // namespace

void OpenDinoCage::OnTriggerEnter(Collider& other) {
    // Objects without character stats, such as loose props, leave the trigger in place for a later
    // visitor.
    if (!other.Get<CharacterStats>()) return;
    for (const Ref<Object>& gate : DinoCageGate) gate->Get<AnimationController>()->SetEnabled(true);
    RemoveMinimapItems(object(), MinimapItems::Both);
    Destroy(object());
}

void ForCheckingDinoEnterOrNotInCage::OnCreate() {
    if (anim) anim->SetEnabled(false);
    if (anim2) anim2->SetEnabled(false);
}

void ForCheckingDinoEnterOrNotInCage::OnEnabled() {
    if (!Player || !anim || !PlayerControl::Instance) return;
    const Vec3 toPlayer = PlayerControl::Instance->object().position() - anim->object().position();
    // The direction is this object's forward, but the distance is taken from the animated object.
    // With forward (0, 0, 1) and the player 5 units behind, the product is -5 and the animation
    // starts; at exactly 0 it does not.
    if (Dot(object().forward(), toPlayer) < 0) anim->SetEnabled(true);
}

// Needs anim to be set. The texts are swapped only when both exist.
void ForCheckingDinoEnterOrNotInCage::EnableDino() {
    anim->SetEnabled(true);
    if (!TextObj || !TextObj2) return;
    DeativeTextObj();
    TextObj2->SetActive(true);
    Schedule(&ForCheckingDinoEnterOrNotInCage::DeativeTextObj2, kSecondTextSeconds);
}

void ForCheckingDinoEnterOrNotInCage::DeativeTextObj() {
    Show(TextObj, false);
}

void ForCheckingDinoEnterOrNotInCage::DeativeTextObj2() {
    Show(TextObj2, false);
}

void ForCheckingDinoEnterOrNotInCage::GameComplete() {
    GameOverAndCompleteHandler::Instance->GameCompleteFunc();
}

}  // namespace bw
