#pragma once

#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"

namespace bw {

/// On a vehicle or a gun that the player mans: hands his record and his health their parts once it is awake,
/// as the hub does for a player on foot.
class Crew final : public Component {
    void OnStart() override {
        if (const Ref<PlayerControl> control = Get<PlayerControl>()) control->Init();
        Get<PlayerHealth>()->Init();
    }
};

}  // namespace bw
