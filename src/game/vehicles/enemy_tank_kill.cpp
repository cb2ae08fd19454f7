/*
 * Finds the tank behind a part and kills it once. The sensor layer is the mark of a tank already
 * dealt with, whether DestroyedTank or KillEnemyTank set it.
 */
#include "game/vehicles/enemy_tank_kill.h"

#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/common/minimap_items.h"
#include "game/level/objectives/objective_counters.h"
#include "game/soldiers/enemy_health.h"
#include "game/vehicles/destroy_tank.h"

namespace bw {

Ref<Object> EnemyTankOf(Object& part) {
    if (part.Get<DestroyTank>()) return part;
    const Ref<Object> parent = part.parent();
    return parent && parent->Get<DestroyTank>() ? parent : nullptr;
}

bool KillEnemyTank(Object& tank, bool wreck) {
    const Ref<DestroyTank> wreckage = tank.Get<DestroyTank>();
    // Two hits in one frame both find the tank, but the second stops here, so the count falls by
    // one only.
    if (!wreckage || tank.layer() == Layer::Sensor) return false;
    if (const Ref<EnemyHealth> health = tank.Get<EnemyHealth>()) health->HealthBar->SetFill(0);
    if (EnemyTankCount::Instance) {
        --EnemyTankCount::TankCount;
        EnemyTankCount::Instance->UpdateTankCount();
    }
    if (wreck) {
        // This has to come before Destroy, because it detaches the pieces that must survive the
        // tank.
        wreckage->DestroyedTank();
    } else {
        // It goes at the end of the frame with its wreck; till then no other hit may count it.
        tank.SetLayer(Layer::Sensor);
    }
    RemoveMinimapItems(tank, MinimapItems::Both);
    Destroy(tank);
    return true;
}

}  // namespace bw
