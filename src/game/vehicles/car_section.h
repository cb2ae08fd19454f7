#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/common/show.h"

namespace bw {

// What ties the gunner and the scene to a car that drives itself.

/// Puts the gunner beside the car in the hierarchy a moment after the start, so that he rides with its rig.
class ChildTheMachineGunnerToDrovik final : public Component {
public:
    static constexpr float kDelay = 0.1f;

    Ref<Object> DrovikCar;

    void ChildIt() { object().SetParent(DrovikCar->parent()); }

private:
    void OnStart() override { Schedule(&ChildTheMachineGunnerToDrovik::ChildIt, kDelay); }
};

/// Turns like another tyre.
class TyreRotation1 final : public Component {
public:
    Ref<Object> Tyre;

private:
    void OnFrame() override { object().SetRotation(Tyre->rotation()); }
};

class ActiveAndDeactiveCar final : public Component {
public:
    std::vector<Ref<Object>> DeactiveObj;  ///< Hidden when this is created.

private:
    void OnCreate() override { Show(DeactiveObj, false); }
};

/// Marks the car's driver, who keeps one pose however it steers.
class DriverAnimationAccordingToSteerInput final : public Component {};

/// Marks a car under attack. It drives on, so the call that comes after a while has nothing to do.
class CarAttacked final : public Component {
public:
    static constexpr float kDelay = 4;

    void DisableRace() {}

private:
    void OnStart() override { Schedule(&CarAttacked::DisableRace, kDelay); }
};

}  // namespace bw
