#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class AnimationController;

/// A trigger that opens the cage's gates for the first character to enter it.
class OpenDinoCage final : public Component {
public:
    std::vector<Ref<Object>> DinoCageGate;  ///< Each has a disabled animation controller.

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Holds the animations inside the cage back until their moment.
class ForCheckingDinoEnterOrNotInCage final : public Component {
public:
    Ref<AnimationController> anim, anim2;
    bool Player = false;  ///< `anim` starts when this is enabled with the player behind it.
    Ref<Object> TextObj, TextObj2;

    void EnableDino();
    void DeativeTextObj();
    void DeativeTextObj2();
    void GameComplete();

private:
    void OnCreate() override;
    void OnEnabled() override;
};

}  // namespace bw
