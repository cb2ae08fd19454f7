/*
 * Steps tank turrets by hand and checks the angle and sound volume after each call, then does the
 * same for the position of an orbiting camera. Make builds a fresh tank with its sounds and a
 * disabled turret, so an angle changes just when a test calls an aiming or turning method. The
 * player's and the enemy's turrets share the TurretAim interface, which lets one loop compare
 * them.
 */
#include "game/vehicles/tanks/tank_turret.h"

#include "engine/audio/sound_source.h"
#include "game/vehicles/pellam_camera.h"
#include "game/vehicles/tanks/audio_handling_script.h"
#include "game/vehicles/tanks/tank_hud.h"
#include "support/world_test.h"

namespace bw {
namespace {

/// A turret at the origin looking north, turning 50 degrees a second, whose steps are called by hand.
class TankTurrets : public WorldTest {
protected:
    template <class Turret>
    Turret& Make() {
        Turret* made = nullptr;
        Assemble([&] {
            Object& tank = Object::Make("Tank");
            auto& sounds = tank.Add<AudioHandlingScript>();
            // Pointers to the members let one loop give each of the five sounds a source of its
            // own.
            for (Ref<SoundSource>* source :
                 {&sounds.IdleEngine, &sounds.RunningEngine, &sounds.Shoot, &sounds.Brakes, &sounds.Turret}) {
                *source = tank.AddChild("Sound").Add<SoundSource>();
            }
            auto& turret = tank.Add<Turret>();
            // Switched off, the turret does not aim by itself in the frames that pass, which would
            // add to the steps counted here.
            turret.SetEnabled(false);
            turret.rotator = tank.AddChild("Turret");
            turret.elevator = turret.rotator->AddChild("Gun");
            turret.turnSpeed = 50;
            turret.minElevation = -5;
            turret.maxElevation = 15;
            made = &turret;
        });
        Step();
        return *made;
    }

    static float Yaw(const TurretAim& turret) { return WrapAngle(turret.rotator->localEuler().y); }
    static float Pitch(const TurretAim& turret) { return -WrapAngle(turret.elevator->localEuler().x); }
};

TEST_F(TankTurrets, TurnOutsideTheirDeadZoneByFineOrCoarseStepsAndTheBarrelAlwaysSteps) {
    struct Case {
        float side;
        float playerYaw, enemyYaw;  ///< After one step, at 50 * 0.02 = 1 degree a unit.
    };
    // A side of 0.15 lies in the player's dead zone but not in the enemy's, so the enemy alone
    // turns, by a fine step of 0.2 degrees. At -0.5 both take the fine step to the left, and at 3
    // both take the coarse one of a whole degree.
    for (const Case& c : {Case{0.15f, 0, 0.2f}, Case{-0.5f, -0.2f, -0.2f}, Case{3, 1, 1}}) {
        SCOPED_TRACE(c.side);
        TankTurret& player = Make<TankTurret>();
        EnemyTankTurret& enemy = Make<EnemyTankTurret>();
        // 0.7 is neither of the volumes the player's turret sets, 0 and 0.5, so any change to it
        // would be noticed.
        enemy.Get<AudioHandlingScript>()->Turret->volume = 0.7f;
        for (TurretAim* turret : std::initializer_list<TurretAim*>{&player, &enemy}) {
            turret->AimRotater({c.side, 0, 10});
            turret->AimElevator({0, 0.15f, 10});  // Just above: no dead zone for the barrel.
            EXPECT_NEAR(Pitch(*turret), 0.2f, 1e-3f);
        }
        EXPECT_NEAR(Yaw(player), c.playerYaw, 1e-3f);
        EXPECT_NEAR(Yaw(enemy), c.enemyYaw, 1e-3f);
        EXPECT_EQ(player.Get<AudioHandlingScript>()->Turret->volume, c.playerYaw == 0 ? 0 : 0.5f);
        EXPECT_EQ(enemy.Get<AudioHandlingScript>()->Turret->volume, 0.7f);  // The enemy's touches no sound.
    }
}

TEST_F(TankTurrets, KeepTheirWhineWhileTheGunsightIsOnUnlessTheyStop) {
    TankTurret& turret = Make<TankTurret>();
    Assemble([] {
        auto& buttons = Object::Make("Buttons").Add<TankButtonHandler>();
        // The handler is there just to be asked about the gunsight; disabled, it does not run
        // updates that might alter the flag.
        buttons.SetEnabled(false);
        buttons.aimButtoninfo.Aim = true;
        TankButtonHandler::Instance = buttons;
    });
    SoundSource& whine = *turret.Get<AudioHandlingScript>()->Turret;
    // With the sight off, turning would set 0.5, so an unchanged 0.3 shows that the turret left
    // the volume alone.
    whine.volume = 0.3f;
    turret.AimRotater({3, 0, 10});
    EXPECT_EQ(whine.volume, 0.3f);
    EXPECT_GT(Yaw(turret), 0);
    // 0.1 is inside the dead zone, so the turret stops, and stopping silences it even with the
    // gunsight on.
    turret.AimRotater({0.1f, 0, 10});
    EXPECT_EQ(whine.volume, 0);
}

TEST_F(TankTurrets, StopAtTheirLimitsOrTurnRoundWithoutThem) {
    TankTurret& free = Make<TankTurret>();
    TankTurret& limited = Make<TankTurret>();
    limited.minRotation = -90;
    limited.maxRotation = 90;
    // 300 steps of one degree carry the free turret to 300, which Yaw reports as -60, while the
    // limited one stops at 90.
    for (int i = 0; i < 300; ++i) {
        for (TankTurret* turret : {&free, &limited}) {
            turret->Rotate(1);
            turret->Elevate(1);
        }
    }
    EXPECT_NEAR(Yaw(limited), 90, 1e-3f);
    // Yaw gives -60 here; less 300 that is -360, which wraps to 0.
    EXPECT_NEAR(WrapAngle(Yaw(free) - 300), 0, 0.01f);
    EXPECT_NEAR(Pitch(free), 15, 1e-3f);
    // Forty degrees down from 15 would end at -25, so the barrel must be held at -5.
    for (int i = 0; i < 40; ++i) free.Elevate(-1);
    EXPECT_NEAR(Pitch(free), -5, 1e-3f);
}

using TankOrbit = WorldTest;

TEST_F(TankOrbit, StartsFromItsAnglesCrosswiseAndCirclesTheWonTankADegreeAFrame) {
    Ref<PellamCamera> orbit;
    Ref<Object> tank;
    Assemble([&] {
        tank = Object::Make("Tank");
        tank->SetPosition({10, 0, 5});
        Object& camera = Object::Make("Orbit");
        camera.SetLocalEuler({10, 30, 0});
        orbit = camera.Add<PellamCamera>();
        orbit->tank = tank;
    });
    EXPECT_NEAR(orbit->x, 10, 1e-3f);  // Yaw from the pitch, and pitch from the yaw.
    EXPECT_NEAR(orbit->y, 30, 1e-3f);
    // Playing one second at this frame time makes 30 frames, and at a degree a frame x goes from
    // 10 to 40.
    frameTime = 1.0f / 30;
    orbit->Destroyed = true;
    Play(1);
    EXPECT_NEAR(orbit->x, 40, 1e-3f);
    // y serves as the pitch and x as the yaw, so they go in as 30 and 40. The camera then sits 15
    // behind the tank and 3.5 above it, measured in the turned frame.
    const Quat turn = FromEuler(30, 40, 0);
    EXPECT_TRUE(Near(orbit->object().position(), tank->position() + turn * Vec3{0, 3.5f, -15}));

    // Whole turns come off before the limits apply: -400 becomes -40 and is then held at -20,
    // while 370 becomes 10 and is within range.
    for (const auto& [angle, clamped] : {std::pair{-400.0f, -20.0f}, {370, 10}, {-30, -20}, {50, 40}})
        EXPECT_EQ(PellamCamera::ClampAngle(angle, -20, 40), clamped) << angle;
}

}  // namespace
}  // namespace bw
