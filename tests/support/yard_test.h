#pragma once

#include <string_view>

#include "content/weapons/gun_models.h"
#include "pilot/soldier_controls.h"
#include "support/world_test.h"

namespace bw {

/// A test that plays a real scene at 30 frames a second, through the on-screen controls alone.
class YardTest : public WorldTest {
protected:
    YardTest();

    /// Loads the scene with these places of the shop's lists chosen, and plays until the player runs.
    void Enter(int primary = 1, int pistol = 1, std::string_view scene = "Yard");

    /// Fails the test when the control cannot be reached.
    void Tap(std::string_view control);
    void PushStick(Vec2 deflection, float seconds);
    void HoldFire(float seconds);
    void AimAt(Vec3 point);
    /// Goes straight there, facing the way; stops early when cover takes him in.
    void WalkTo(Vec3 place);
    /// Picks the gun up in the yard, and cycles to it.
    void TakeUp(Gun gun);

    Hands hands;

private:
    void BeforeFrame() override { hands.Act(); }
};

}  // namespace bw
