/*
 * Frees the wreck's pieces from the vehicle, shows them, plays the blast and moves the vehicle to
 * the sensor layer, which KillEnemyTank reads as already dead.
 */
#include "game/vehicles/destroy_tank.h"

#include "game/common/layers.h"
#include "game/common/minimap_items.h"
#include "game/common/show.h"
#include "game/common/tags.h"
#include "game/level/services/sound_effects_helper.h"

namespace bw {

void DestroyTank::DestroyedTank() {
    RemoveMinimapItems(object(), MinimapItems::RadarOnly);
    const std::vector pieces{DestroyBody, DestroyedTurret, Fire};
    for (const Ref<Object>& piece : pieces) {
        if (piece) piece->SetParent(nullptr);
    }
    Show(pieces, true);
    SoundEffectsHelper::Instance->RPGBlastEffect();
    object().SetLayer(Layer::Sensor);
    // Read after the pieces have left, so child 0 is the first child that remains.
    if (object().tag() == Tag::Flak88) object().child(0).SetActive(false);
}

}  // namespace bw
