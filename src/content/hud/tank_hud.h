#pragma once

#include "content/hud/player_hud.h"

namespace bw {

class CooldownImage;
class TankButtonHandler;

/// What the player in a tank sees and touches: the stick and the look pad, the cannon's fire button with
/// its reload gauge round it, the gunsight's button and the gunsight.
struct TankHud : StatusHud {
    Ref<Object> controls;  ///< The canvas with everything that can be touched.
    Ref<TankButtonHandler> buttons;
    Ref<CooldownImage> reload;
};

/// `camera` is the one whose view the gunsight narrows; `reloadSeconds` how long the cannon takes.
TankHud BuildTankHud(Object& camera, float reloadSeconds);

}  // namespace bw
