#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/soldiers/soldier_graph.h"
#include "content/weapons/gun_models.h"
#include "engine/scene/object.h"

namespace bw {

inline constexpr int kEnemyTeam = 2;

enum class SoldierKind { Rifleman, PistolSoldier, Officer, Boss, Ally };

/// How an enemy behaves.
enum class Orders {
    Guard,  ///< Walks his route, or stands, until he notices something; then fights anywhere.
    Hold,   ///< Fights from where he stands and never takes a step: for a tower or a window.
    Hunt,   ///< Alert from the start, and always knows where the player is.
};

struct PatrolStop {
    Vec3 position;
    /// Seconds of his own steps: it lasts longer in a crowded level, or far from the player.
    float wait = 2;
    std::optional<Vec3> looksAt;
    std::optional<Gesture> gesture;
    bool stays = false;  ///< The route ends here.
};

/// Soldiers who come one by one.
struct Reinforcements {
    std::vector<Vec3> points;  ///< One soldier at each.
    float secondsApart = 1.5f;
};

struct SoldierSettings {
    SoldierKind kind = SoldierKind::Rifleman;
    std::optional<Gun> gun;  ///< Otherwise the usual one of his kind.
    /// Otherwise that of his kind. Only one called "Boss" has a boss's health.
    std::string name;
    Vec3 position;
    float yaw = 0;

    Orders orders = Orders::Guard;
    std::vector<PatrolStop> route;
    bool routeLoops = false;  ///< Otherwise he goes back and forth.
    /// He notices nobody beyond it, and sees no farther than the difficulty lets him.
    float sightRange = 24;
    Reinforcements calls;  ///< At his first sighting, or at his death.
    Ref<Object> follows;   ///< The player, for an ally.

    bool slowBullet = false;     ///< The camera may follow the bullet that kills him.
    bool mainObjective = false;  ///< His death completes the objective point that the caller adds below him.
    /// His death lowers the kill-all counter; such a one must be a direct child of it. See AddCountedSoldier.
    bool counted = false;
    bool onMap = true;
    bool onRadar = false;
};

/// A whole soldier. The scene also needs a navigation mesh and BuildSoldierServices. His children are the
/// look point of the bullet's camera, the body, the sight sphere, and then the rest. Throws
/// std::invalid_argument for an ally with nobody to follow, or for a launcher.
Object& BuildSoldier(const SoldierSettings& settings);

/// Builds him as one of the targets of a kill-all counter on `counter`, before that wakes.
Object& AddCountedSoldier(Object& counter, SoldierSettings settings);

}  // namespace bw
