#pragma once

#include <span>

#include "engine/scene/object.h"

namespace bw {

/// Controls that only some places call for. A level names those that it uses; the ranges show them all.
enum class RigExtra { Prone, Lean, FireMode, ThirdPerson };
inline constexpr RigExtra kEveryRigExtra[] = {RigExtra::Prone, RigExtra::Lean, RigExtra::FireMode,
                                              RigExtra::ThirdPerson};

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

RigHud BuildRigHud(std::span<const RigExtra> extras = kEveryRigExtra);

}  // namespace bw
