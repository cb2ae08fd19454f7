/*
 * Drives two gun mounts from a single eye and compares the angles they reach over time. They are
 * built alike except that the second has its traverse limited, so index 0 shows free movement and
 * index 1 the stop. Angles are read from the local rotation of the parts and wrapped, which lets a
 * turn to the left come out negative.
 */
#include "game/vehicles/mounted_gun/turret_rotation.h"
#include "support/interface_test.h"

namespace bw {
namespace {

/// A gun mount driven by an eye that looks 45 degrees to the right and 20 up.
class GunMount : public InterfaceTest {
protected:
    GunMount() {
        Assemble([&] {
            for (const bool limited : {false, true}) {
                Object& gun = Object::Make(limited ? "Limited" : "Gun");
                auto& mount = gun.Add<TurretRotation>();
                mount.turretBase = gun.AddChild("Base");
                mount.turretBarrels = mount.turretBase->AddChild("Barrels", kUp);
                mount.Player = gun.AddChild("Gunner");
                mount.limitTraverse = limited;
                // Both mounts get the 30 degrees, but the first must ignore them because
                // limitTraverse is off.
                mount.rightTraverse = 30;
                mounts.emplace_back(mount);
            }
            Object& eye = Object::Make("Eye");
            eye.SetRotation(FromEuler(-20, 45, 0));
            eye.Add<TurretTester>().turret = mounts;
        });
    }

    float Yaw(int mount) const { return WrapAngle(mounts[mount]->turretBase->localEuler().y); }
    // A negative x rotation tilts upwards, as in the eye's -20, so the sign is turned to make up
    // positive.
    float Pitch() const { return -WrapAngle(mounts[0]->turretBarrels->localEuler().x); }
    float GunnerYaw() const { return WrapAngle(mounts[0]->Player->localEuler().y); }

    std::vector<Ref<TurretRotation>> mounts;
};

TEST_F(GunMount, FollowsTheEyeWithinItsTraverseAndTheEKeyRestsItAndWakesItAgain) {
    Play(0.5f);
    EXPECT_NEAR(Yaw(0), 15, 1);  // 30 degrees a second.
    // The gunner lags behind the base at first, at about 13.6 degrees against 15, and has caught
    // up by the time both reach 45.
    EXPECT_NEAR(GunnerYaw(), 15 / 1.1f, 1);
    // At 30 degrees a second 45 takes 1.5 seconds, so the mounts have long since settled.
    Play(4);
    EXPECT_NEAR(Yaw(0), 45, 0.1f);
    EXPECT_NEAR(Yaw(1), 30, 0.1f);
    EXPECT_NEAR(Pitch(), 20, 0.5f);
    EXPECT_NEAR(GunnerYaw(), 45, 0.1f);

    Type(Key::E);
    Play(4);
    EXPECT_TRUE(mounts[0]->Idle() && mounts[0]->AtRest());
    EXPECT_NEAR(Yaw(0), 0, 0.01f);
    EXPECT_NEAR(Pitch(), 0, 0.01f);
    EXPECT_NEAR(GunnerYaw(), 45, 0.1f);  // The gunner is not turned back.

    Type(Key::E);
    Play(0.5f);
    EXPECT_FALSE(mounts[0]->Idle() || mounts[0]->AtRest());
    EXPECT_GT(Yaw(0), 10);
}

TEST_F(GunMount, KeepsItsPartsOnceAwake) {
    Step();
    mounts[0]->AutoPopulateBaseAndBarrels();
    mounts[0]->ClearTransforms();
    // The whole list is compared, so each call must give one warning, in the order of the calls.
    EXPECT_EQ(TakeWarnings(),
              (std::vector<std::string>{"Gun: Turret cannot auto-populate transforms while game is playing.",
                                        "Gun: Turret cannot clear transforms while game is playing."}));
    EXPECT_TRUE(mounts[0]->turretBase && mounts[0]->turretBarrels);
}

}  // namespace
}  // namespace bw
