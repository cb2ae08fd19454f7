#pragma once

#include "engine/scene/object.h"

namespace bw {

class WaypointGroup;

/// A soldier of the first-person kit, of faction 1 (the player's side), 2 or 3 (hostile to each other and to
/// the player). Each faction has its own uniform and gun.
struct KitSoldierSettings {
    int faction = 2;
    Vec3 position;
    float yaw = 0;
    Ref<WaypointGroup> route;  ///< Otherwise he stands watch where he is.
    int firstWaypoint = 1;
    bool patrolOnce = false;
    bool huntPlayer = false;
    bool followOnUse = false;  ///< Friends only: the use key makes him follow or stay.
    /// A spawner makes him; it starts him itself.
    bool spawned = false;
};

/// A whole kit soldier: brain, legs on the navigation mesh, gun, voice, and a body of jointed parts on
/// layer 13 tagged "Flesh", which falls as a ragdoll at his death. The scene also needs the rig, its kit
/// services and a navigation mesh.
Object& BuildKitSoldier(const KitSoldierSettings& settings);

/// A template for a spawner: a soldier of `faction` with `spawned` set.
Template KitSoldierTemplate(int faction);

/// A patrol route through `points`, in order.
WaypointGroup& BuildKitRoute(std::string name, const std::vector<Vec3>& points);

}  // namespace bw
