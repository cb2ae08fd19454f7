#pragma once

#include <functional>
#include <string_view>

#include "content/game_scenes.h"
#include "content/rig/test_range.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "game/common/preference_keys.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "pilot/hands.h"
#include "support/world_test.h"

namespace bw {

/// The range at 30 frames a second, played through the on-screen controls alone.
class RigTest : public WorldTest {
protected:
    RigTest() {
        frameTime = 1.0f / 30;
        AddGameScenes();
    }
    void SetUp() override { Enter(); }

    /// Loads the range with these places of the shop's lists chosen, and plays until the weapon is up.
    void Enter(int primary = 1, int pistol = 1) {
        Preferences::WriteInt(Pref::WeaponSelectedIndex, primary);
        Preferences::WriteInt(Pref::SWeaponSelectedIndex, pistol);
        Scenes::Load(kTestRangeScene);
        Play(2.5f);
    }

    static FPSPlayer& hub() { return *FPSPlayer::Instance; }
    static FPSRigidBodyWalker& walker() { return *hub().FPSWalkerComponent; }
    static CameraControl& camera() { return *CameraControl::Main(); }
    static Vec3 position() { return hub().object().position(); }
    static Vec3 eye() { return camera().object().position(); }
    static PlayerWeapons& inventory() { return *PlayerWeapons::Instance; }
    static WeaponBehavior& weapon() { return *inventory().CurrentWeaponBehaviorComponent; }

    /// Metres a second over half a second of pushing the stick, after a second to settle.
    float SpeedWith(Vec2 stick) {
        hands.Steer(stick);
        Play(1);
        const Vec3 from = position();
        Play(0.5f);
        return Distance(Flat(from), Flat(position())) * 2;
    }
    /// Pushes the stick until `arrived`; false when that takes over `seconds`.
    bool SteerUntil(Vec2 stick, const std::function<bool()>& arrived, float seconds = 12) {
        hands.Steer(stick);
        const bool done = PlayUntil(arrived, seconds);
        hands.Steer({});
        Play(0.3f);
        return done;
    }
    void Tap(std::string_view control) {
        EXPECT_TRUE(hands.Tap(control)) << control << " is out of reach";
        Step(2);
    }
    void HoldFor(std::string_view control, float seconds) {
        EXPECT_TRUE(hands.Hold(control)) << control << " is out of reach";
        Play(seconds);
        hands.Release();
        Step(2);
    }

    /// Looks down at the named item before him until the use ray takes it; false when it is still there.
    bool TakeWithEyes(std::string_view item) {
        for (int frame = 0; frame < 45 && FindNamed(item); ++frame) {
            hands.Look({0, -0.5f});
            Step();
        }
        Play(0.5f);
        return !FindNamed(item);
    }

    Hands hands;

private:
    void BeforeFrame() override { hands.Act(); }
};

}  // namespace bw
