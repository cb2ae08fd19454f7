#pragma once

#include "engine/scene/object.h"

namespace bw {

/// What the first-person player sees over the picture, and the controls he touches. Each control is named
/// after the input that it gives the rig.
struct RigHud {
    Ref<Object> canvas;    ///< The readouts and the crosshair.
    Ref<Object> controls;  ///< Everything that can be touched.
    Ref<Object> painFade, levelFade;
    Ref<Object> crosshair, hitmarker;
    Ref<Object> health, ammunition, help;
    Ref<Object> hunger, thirst;  ///< Shown only where the player must eat and drink.
    Ref<Object> pickUpButtons;   ///< Shown while the use ray rests on something usable.
    Ref<Object> grenadeButton;
};

RigHud BuildRigHud();

}  // namespace bw
