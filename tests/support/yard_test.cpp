/*
 * Plays a scene through the on-screen controls. Enter stores the weapon choices before it loads
 * the scene, and the other methods press, steer and aim through the shared hands. Input reaches
 * the game when BeforeFrame lets the hands act, which is why the helpers play frames after
 * pressing or letting go.
 */
#include "support/yard_test.h"

#include "content/game_scenes.h"
#include "content/level/practice_yard.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "game/common/preference_keys.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {

YardTest::YardTest() {
    frameTime = 1.0f / 30;
    AddGameScenes();
}

void YardTest::Enter(int primary, int pistol, std::string_view scene) {
    Preferences::WriteInt(Pref::WeaponSelectedIndex, primary);
    Preferences::WriteInt(Pref::SWeaponSelectedIndex, pistol);
    Scenes::Load(scene);
    Play(1.2f);
}

void YardTest::Tap(std::string_view control) {
    EXPECT_TRUE(hands.Tap(control)) << control << " is out of reach";
    Step(2);
}

void YardTest::PushStick(Vec2 deflection, float seconds) {
    hands.Steer(deflection);
    Play(seconds);
    hands.Steer({});
    Step();
}

void YardTest::HoldFire(float seconds) {
    EXPECT_TRUE(hands.Hold("Fire"));
    Play(seconds);
    hands.Release();
    Step();
}

void YardTest::AimAt(Vec3 point) {
    // Five checks in a row must find the aim within 0.05; a worse one starts the count again, so
    // sweeping past the point is not enough.
    int steady = 0;
    EXPECT_TRUE(
        PlayUntil([&] { return (steady = OnFoot::AimAt(hands, point) < 0.05f ? steady + 1 : 0) > 4; }, 12));
}

void YardTest::WalkTo(Vec3 place) {
    const auto arrived = [&] {
        // Aims 50 units out from the line of fire's origin, in the flattened direction of the
        // place, so the aim point stays far off even when the place is near.
        OnFoot::AimAt(hands,
                      OnFoot::LineOfFire().origin + Normalized(Flat(place - OnFoot::Position())) * 50.0f);
        return OnFoot::SteerToward(hands, place) < 0.4f || StateManager::Instance->inCover;
    };
    EXPECT_TRUE(PlayUntil(arrived, 30));
    hands.Rest();
    Play(0.5f);
}

void YardTest::TakeUp(Gun gun) {
    WalkTo(Yard::PlaceOf(gun) + kForward * 3.0f);
    WalkTo(Yard::PlaceOf(gun));
    const WeaponManager& weapons = *WeaponManager::Instance;
    // At most one press for each weapon he has, so a gun he did not pick up ends in the assertion
    // below rather than an endless loop.
    for (size_t i = 0;
         i < weapons.AvailableWeapons.size() && weapons.currentWeapon->weaponID != ModelOf(gun).id; ++i) {
        Tap("NextWeapon");
    }
    ASSERT_EQ(weapons.currentWeapon->weaponID, ModelOf(gun).id);
    Play(1);
}

}  // namespace bw
