#pragma once

#include <vector>

#include "content/weapons/gun_models.h"
#include "engine/audio/sound.h"

namespace bw {

/// Every single sound. Those marked as loops are seamless.
enum class Sfx {
    // Weapons and blasts.
    DryClick,
    WeaponChange,
    ClipPing,
    ArrowRelease,
    MountedGunShot,
    CannonShot,
    Explosion,
    TankExplosion,
    RocketBlast,
    DestroyMachine,
    DestroyCrates,
    BulletHit,
    HeadShot,
    RocketFlight,  ///< Loop.
    BulletFlight,

    // Bodies.
    Punch,
    Kick,
    LastKick,
    KnifeStab,
    Swing,
    BodyFall,
    DogBark,
    DogBite,
    RunningGear,  ///< Loop.

    // Our side's voices.
    Alright,
    AsYouWish,
    YesSir,
    Affirmative,
    Attack,
    EnemySpotted,
    No,
    Excellent,
    Nice,
    GoGo,
    PlayerHurt,
    PlayerDie,

    // The enemy's, in an invented tongue.
    What,
    EnemyFire,
    OpenFire,
    GetDown,
    GoThere,
    CirclePerimeter,
    Challenge,
    Warning,
    Chatter,
    Strangled,
    Die1,
    Die2,
    Die3,
    Dead,

    // Machines.
    CarIn,
    CarOut,
    CameraWarning,
    Lever,
    Siren,        ///< Loop.
    TankIdle,     ///< Loop.
    TankRunning,  ///< Loop.
    TankBrakes,   ///< Loop.
    TurretTurn,   ///< Loop.
    CarEngine,    ///< Loop.
    BombTicking,  ///< Loop.

    // Signals to the player.
    ButtonClick,
    Click,
    Action,
    HealthPickup,
    AmmoPickup,
    SlowMotionIn,
    SlowMotionOut,
    SlowMotionHum,  ///< Loop.
    Typewriter,     ///< Loop.

    // Music and places; all loops but the first two.
    Victory,
    GameOver,
    MenuTheme,
    MissionTheme,
    SuburbsAmbience,
    PortAmbience,
    IndustrialAmbience,
};
inline constexpr int kSfxCount = static_cast<int>(Sfx::IndustrialAmbience) + 1;

/// The game's sounds. Each exists once, and costs nothing until it is first heard.
namespace Sounds {

enum class Pace { Walk, Run };
enum class Surface { Dirt, Stone, Wood, Metal, Glass, Water, Flesh };

SoundPtr Get(Sfx sfx);
SoundPtr Shot(Gun gun);
SoundPtr Reload(Gun gun);

// Several takes each, to pick from at random.
const std::vector<SoundPtr>& Footsteps(Pace pace);
const std::vector<SoundPtr>& Impacts(Surface surface);
const std::vector<SoundPtr>& Casings();

struct Listed {
    SoundPtr sound;
    bool loops = false;
};
/// Everything above.
const std::vector<Listed>& All();

}  // namespace Sounds
}  // namespace bw
