#pragma once

#include "content/hud/player_hud.h"
#include "content/player/play_camera.h"

namespace bw {

/// Everything that makes the player on foot.
struct PlayerRig {
    Ref<Object> player;
    PlayCamera view;
    PlayerHud hud;
};

inline constexpr int kPlayerTeam = 1;

/// The soldier standing at `position`, his camera and his HUD. The scene also needs BuildLevelServices.
PlayerRig BuildPlayerRig(Vec3 position, float yaw);

}  // namespace bw
