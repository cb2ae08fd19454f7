/*
 * Assembles shells and enemy tanks from components and returns their root objects. BuildShell
 * makes what the shells of both sides share, and Arm adds the side's own script with its effects.
 * BuildEnemyTank creates the visible parts first, because the drive, turret and cannon are each
 * fitted to them, then adds the strike box, health and wreck. The cannon is handed BuildEnemyShell
 * as a function, not a finished shell.
 */
#include "content/vehicles/tanks.h"

#include "content/effects/emitters.h"
#include "content/interface/hud_widgets.h"
#include "content/kit/palette.h"
#include "content/missions/props.h"
#include "content/sound/sound_bank.h"
#include "content/vehicles/tank_design.h"
#include "content/vehicles/tank_parts.h"
#include "content/vehicles/tank_shapes.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/soldiers/enemy_health.h"
#include "game/vehicles/destroy_tank.h"
#include "game/vehicles/tanks/cannon.h"
#include "game/vehicles/tanks/enemy_tank_movement.h"
#include "game/vehicles/tanks/shells.h"
#include "game/vehicles/tanks/tank_controller.h"
#include "game/vehicles/tanks/tank_turret.h"

namespace bw {
namespace {

constexpr float kShellSpeed = 110;  ///< Metres a second.
// With gravity off a shell flies straight, so this limits its reach to about 110 * 4 = 440 m.
constexpr float kShellSeconds = 4;
constexpr float kEnemyReload = 3;     ///< Seconds.
constexpr float kEnemyTopSpeed = 16;  ///< km/h.

Object& BuildShell(const std::string& name, int layer, Color glow) {
    Object& shell = Object::Make(name);
    shell.SetLayer(layer);
    AddMovingPart(shell, "Round", TankShapes::Shell);
    shell.Add<BoxShape>(Vec3{0.16f, 0.16f, 0.5f});
    auto& body = shell.Add<RigidBody>(kShellMass);
    body.gravity = false;
    body.interpolate = true;
    shell.Add<SoundSource>().positional = 1;
    AddFlash(shell, "Trace", 1, 0.35f, 0.1f).material.color = glow;
    // Scheduled at birth, so a shell that hits nothing still goes.
    Destroy(shell, kShellSeconds);
    return shell;
}

// The two scripts need only have fields of these names; one that lacks any of them fails to
// compile here.
template <class Script>
void Arm(Object& shell) {
    auto& script = shell.Add<Script>();
    script.ExplosionParticle = BuildShellBurst;
    script.ShellExplosion = Sounds::Get(Sfx::Explosion);
    script.TankExplosion = Sounds::Get(Sfx::TankExplosion);
}

}  // namespace

Object& BuildEnemyShell() {
    Object& shell = BuildShell("EnemyShell", Layer::EnemyShell, Color::Hex(0xffb070));
    Arm<EnemyShellScript>(shell);
    return shell;
}

Object& BuildPlayerShell() {
    Object& shell = BuildShell("Shell", Layer::Shell, Color::Hex(0xfff0b0));
    Arm<ShellScript>(shell);
    return shell;
}

Object& BuildEnemyTank(const EnemyTankSettings& settings) {
    Object& root = Object::Make("EnemyTank");
    const TankParts parts = AddTankParts(root, TankDesigns::kEnemy);

    auto& drive = root.Add<EnemyTankController>();
    FitDrive(drive, parts);
    drive.MaxSpeed = kEnemyTopSpeed;
    auto& route = root.Add<EnemyTankMovement>();
    route.pathGroup = settings.waypoints;
    route.distFromPath = settings.distFromPath;

    auto& turret = root.Add<EnemyTankTurret>();
    FitTurret(turret, parts);
    turret.Target = settings.target;
    turret.StopWhenEnemySpotted = settings.halts;

    auto& cannon = root.Add<EnemyFireScript>();
    // Mass times speed, 8 * 110 = 880, is the momentum a shell needs to fly at kShellSpeed, so a
    // change to either constant carries through.
    FitCannon(cannon, parts, BuildEnemyShell, kShellMass * kShellSpeed);
    cannon.cooldownCounter = kEnemyReload;

    Object& strike = root.AddChild("Hull");
    strike.SetTag(Tag::Tank);
    strike.SetLayer(Layer::TankPart);
    // A trigger reports contact without blocking movement, so this box can exceed the solid body:
    // 3.4 by 2.5 by 6.8 m around 2.3 by 1.0 by 5.8.
    strike.Add<BoxShape>(TankShapes::kStrikeSize, TankShapes::kStrikeCenter).SetTrigger(true);
    root.Add<EnemyHealth>().HealthBar = root.AddChild("Health").Add<Image>();

    auto& wreck = root.Add<DestroyTank>();
    wreck.DestroyBody = AddWreck(root, TankShapes::WreckedHull);
    wreck.DestroyedTurret = AddWreck(root, TankShapes::WreckedTurret);
    wreck.Fire = AddFire(root, kUp * 1.4f, 1.8f);
    // The fire is built with the tank and has to stay off while the tank lives.
    wreck.Fire->SetActive(false);
    Widgets::MarkOnMap(root, Icon::Tank, Theme::kGold);  // The guide marks the next one on the screen.
    return root;
}

}  // namespace bw
