/*
 * Runs a planted bomb's countdown. Starting registers its object with the button controller, shows
 * the panel and lowers timeRemaining once a second; each frame writes the number out and calls for
 * the blast at zero. PlantingBomb keeps DisableIK set while its animation state lasts.
 */
#include "game/player/explosives/bomb.h"

#include "engine/core/strings.h"
#include "engine/ui/label.h"
#include "game/common/show.h"
#include "game/player/explosives/bomb_blast.h"
#include "game/player/hud/button_controller.h"
#include "game/player/state_manager.h"
#include "game/soldiers/character_stats.h"

namespace bw {
namespace {

using EnemyKillBookkeeping::Forget;

void ShowCountdown(bool shown) {
    ButtonController::Instance->BombRemainingTime->object().parent()->SetActive(shown);
    Show(ButtonController::Instance->BombBlastButtonObj, shown);
}

}  // namespace

void Bomb::OnStart() {
    ButtonController::Instance->Bombs.emplace_back(object());
    ShowCountdown(true);
    ScheduleRepeating(&Bomb::decreaseTimeRemaining, 1, 1);
}

void Bomb::OnFrame() {
    // From 60, the sixtieth tick of 1 reaches 0. The blast switches this object off, and
    // OnDisabled then cancels the ticking.
    if (timeRemaining <= 0) {
        ShowCountdown(false);
        BombBlast();
    }
    ButtonController::Instance->BombRemainingTime->SetText(ToText(timeRemaining));
}

void Bomb::BombBlast() {
    BlastPlantedBomb(object(), {Forget::Dog, MinimapItems::MapElseRadar});
}

void Bomb::RemoveFromDogSigth(const Object& obj) {
    EnemyKillBookkeeping::ForgetStep(*obj.Get<CharacterStats>(), Forget::Dog);
}

void PlantingBomb::OnEntry(AnimationController& /*controller*/) {
    StateManager::Instance->DisableIK = true;
}

void PlantingBomb::OnExit(AnimationController& /*controller*/) {
    StateManager::Instance->DisableIK = false;
}

}  // namespace bw
