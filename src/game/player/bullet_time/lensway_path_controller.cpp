/*
 * Tests whether the room that a victim's track needs is free where the victim stands.
 * BulletTimeController asks before it copies a track.
 */
#include "game/player/bullet_time/lensway_path_controller.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/shapes.h"

namespace bw {

bool LenswayEnemyPathController::CheckIfPathISClear(const Object& target, float /*distance*/,
                                                    Quat orientation) const {
    const Vec3 center = target.position() + boxCollider->center();
    for (const Ref<Collider>& found : Physics::InBox(center, boxCollider->size() / 2.0f, orientation)) {
        // Colliders on unlisted layers are passed over, so an empty list blocks nothing.
        if (std::ranges::count(excludedMasks, found->object().layer()) == 0) continue;
        Log::Info(found->object().name(), ": ", object().name(), " is not free");
        return false;
    }
    return true;
}

}  // namespace bw
