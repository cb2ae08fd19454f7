/*
 * Removes an owner's map and radar markers as the chosen mode asks. Both are looked up before
 * either goes, since two modes spare one marker only if the other exists.
 */
#include "game/common/minimap_items.h"

#include "engine/addons/minimap/map.h"
#include "engine/addons/minimap/radar.h"

namespace bw {

void RemoveMinimapItems(const Object& owner, MinimapItems which) {
    using enum MinimapItems;
    const bool inTree = which == BothInTree || which == MapInTree;
    const Ref<MapItem> map = inTree ? owner.GetInTree<MapItem>() : owner.Get<MapItem>();
    const Ref<RadarItem> radar = inTree ? owner.GetInTree<RadarItem>() : owner.Get<RadarItem>();

    // With MapElseRadar and no map marker, spareRadar is false, so the radar marker goes in its
    // place.
    const bool spareRadar = which == MapInTree || (which == MapElseRadar && map);
    const bool spareMap = which == RadarOnly || (which == RadarElseMap && radar);
    if (radar && !spareRadar) radar->Remove();
    if (map && !spareMap) map->Remove();
}

}  // namespace bw
