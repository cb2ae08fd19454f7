/*
 * Supplies the steps that tests about killing share: bringing a soldier within reach, planting a
 * bomb, firing a shot and checking that the player has everything back afterwards. The helpers
 * work the on-screen controls through hands and let them go before returning, so that no input
 * carries over into the next step.
 */
#include "support/kill_test.h"

#include "content/explosives/time_bomb.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/player/animation/animation_control.h"
#include "game/player/hud/button_controller.h"
#include "game/player/weapons/noise.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {

void KillTest::Confront(EnemyAI& soldier) {
    SendAfter(*soldier.charStats, player().Get<CharacterStats>());
    EXPECT_TRUE(PlayUntil(
        [&] {
            // Steered anew at each poll, because the soldier is moving too.
            OnFoot::SteerToward(hands, soldier.object().position());
            return static_cast<bool>(hands.Find("Melee"));
        },
        5));
    hands.Rest();
    Step();
}

void KillTest::ChooseWire() {
    ButtonController::RandomNumberFor_Stealth = 2;
}

Object& KillTest::PlantBomb(Vec3 position) {
    Object& bomb = Spawn(BuildBomb, position);
    bomb.SetActive(true);
    Step(2);
    return bomb;
}

void KillTest::PullTrigger(Vec3 target) {
    // A reference to the live counter, while before below is a copy; the shot shows as the
    // difference between them. The weapon must not be changed in between.
    const int& rounds = WeaponManager::Instance->currentWeapon->weaponStats.curBullets;
    AimAt(target);
    const int before = rounds;
    EXPECT_TRUE(hands.Hold("Fire"));
    EXPECT_TRUE(PlayUntil([&] { return rounds < before; }, 3));
    hands.Rest();
}

void KillTest::ExpectPlayerInControl() {
    const std::vector<Ref<Camera>> cameras = FindAll<Camera>();
    EXPECT_EQ(std::ranges::count_if(cameras, [](const Ref<Camera>& camera) { return camera->live(); }), 1);
    // Stops here if there is no main camera, since the next line looks inside it.
    ASSERT_TRUE(Camera::Main());
    EXPECT_GE(Camera::Main()->farPlane, 100);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(PlayerAnimation().speed, 1);
    EXPECT_EQ(ButtonController::Instance->Get<UiGroup>()->alpha(), 1);
    EXPECT_TRUE(WeaponManager::Instance->currentWeapon->weaponModel->active());
    EXPECT_FALSE(player().Get<RigidBody>()->kinematic());
    EXPECT_FALSE(registry().EnemyFreezesOrNot);
    EXPECT_TRUE(EnemiesManager::EnemyCanShoot);

    // Leaves 0.6 seconds for movement to die down before the drift is measured over the next 0.4.
    Play(0.6f);
    const Vec3 start = player().position();
    Play(0.4f);
    EXPECT_TRUE(Near(player().position(), start, 0.05f)) << "he walks by himself";
    PushStick({0, -1}, 1);
    EXPECT_GT(Distance(player().position(), start), 1);
    PullTrigger(player().position() + Vec3{0, 12, 40});
}

}  // namespace bw
