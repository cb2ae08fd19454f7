/*
 * Replaces a destroyed model with its wreck and fire, and moves the mission on. DestroyModel does
 * the visible part at once and schedules the rest: the objective panel closes after a delay, and
 * the next objective appears after a shorter one.
 */
#include "game/level/objectives/model_destroy.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/common/minimap_items.h"
#include "game/common/show.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/objectives/objective_line.h"
#include "game/level/objectives/point_collision.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"

namespace bw {
namespace {

constexpr float kPanelSeconds = 2;
constexpr float kNextObjectiveDelay = 0.3f;

/// Where there is no soldier on foot, the player counts as alive.
bool PlayerLives() {
    const Ref<PlayerHealth> health =
        PlayerControl::Instance ? PlayerControl::Instance->Get<PlayerHealth>() : nullptr;
    // An empty health bar means the player is dead, and then a destroyed model no longer ticks or
    // advances an objective.
    return !health || health->HealthBar->fill() > 0;
}

}  // namespace

void ModelDestroy::DestroyModel() {
    // Further hits on the same model must not tick the objective or play the sound again.
    if (std::exchange(destroyed_, true)) return;
    SoundEffectsHelper& sounds = *SoundEffectsHelper::Instance;
    Random().Int(0, 2) == 0 ? sounds.Destroy1Effect() : sounds.Destroy2Effect();
    if (PlayerLives()) {
        if (Objective_Which_Is_Completed) {
            ObjectiveLine::Tick(*Objective_Which_Is_Completed);
            Schedule(&ModelDestroy::Disable_Obj_Panel, kPanelSeconds);
        }
        Schedule(&ModelDestroy::NextObjFunc, kNextObjectiveDelay);
    }
    if (Tanker) RemoveMinimapItems(object(), MinimapItems::Both);
    // Detached first, so that deactivating this object below cannot hide the wreck with it.
    DestroyBody->SetParent(nullptr);
    Show({DestroyBody, Fire}, true);
    object().SetActive(false);
}

void ModelDestroy::NextObjFunc() {
    const Ref<PointsCollection> chain =
        object().parent() ? object().parent()->Get<PointsCollection>() : nullptr;
    // A chain on the parent decides what comes next; without one, or with no current point, the
    // NextObj set earlier is shown.
    if (chain && chain->current()) PointCollision::NextObj = chain->current();
    Show(PointCollision::NextObj, true);
}

// Requires a completed objective, which DestroyModel checks before scheduling this.
void ModelDestroy::Disable_Obj_Panel() {
    ObjectiveLine::ShowPanel(*Objective_Which_Is_Completed, false);
}

void ModelDestroy::LevelComplete() {
    GameOverAndCompleteHandler::Instance->GameCompleteFunc();
}

}  // namespace bw
