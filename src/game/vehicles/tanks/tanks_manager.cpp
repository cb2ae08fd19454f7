/*
 * Shows the chosen tank, hides the other three, and hands the chosen one to the camera and to the
 * enemy's aim point.
 */
#include "game/vehicles/tanks/tanks_manager.h"

#include "engine/platform/preferences.h"
#include "game/common/preference_keys.h"
#include "game/common/show.h"
#include "game/vehicles/pellam_camera.h"

namespace bw {

void TanksManager::OnCreate() {
    Instance = this;
    Preferences::WriteInt(Pref::Tank, 1);
    // The line above has just stored 1, so the first case is taken.
    switch (Preferences::ReadInt(Pref::Tank)) {
        case 1: return RussianTank_Active();
        case 2: return RussianTank2_Active();
        case 3: return AmericanTank_Active();
        case 4: return AmericanTank2_Active();
        default: return;
    }
}

void TanksManager::Choose(Ref<Object> tank, std::optional<float> targetHeight) {
    for (const Ref<Object>& model : {RussianTank, RussianTank2, AmericanTank, AmericanTank2})
        Show(model, model == tank);
    PlayerTank = CameraObj->Get<PellamCamera>()->tank = tank;
    // The parent comes first, because the height below is measured from the new tank. Without a
    // height the target's local position is not set here.
    EnemyTarget->SetParent(tank);
    EnemyTarget->SetRotation({});
    if (targetHeight) EnemyTarget->SetLocalPosition(kUp * *targetHeight);
}

}  // namespace bw
