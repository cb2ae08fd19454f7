#include "game/vehicles/enemy_tank_kill.h"

#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/common/minimap_items.h"
#include "game/level/objectives/objective_counters.h"
#include "game/soldiers/enemy_health.h"
#include "game/vehicles/destroy_tank.h"

namespace bw {

bool KillEnemyTank(Object& tank) {
    const Ref<DestroyTank> wreck = tank.Get<DestroyTank>();
    if (!wreck || tank.layer() == Layer::Sensor) return false;
    if (const Ref<EnemyHealth> health = tank.Get<EnemyHealth>()) health->HealthBar->SetFill(0);
    if (EnemyTankCount::Instance) {
        --EnemyTankCount::TankCount;
        EnemyTankCount::Instance->UpdateTankCount();
    }
    wreck->DestroyedTank();
    RemoveMinimapItems(tank, MinimapItems::Both);
    Destroy(tank);
    return true;
}

}  // namespace bw
