#pragma once

#include <string_view>

#include "engine/render/mesh.h"

namespace bw {

/// Every gun, in the order of the player's weapon slots.
enum class Gun {
    ServicePistol,
    OfficerPistol,
    BoxPistol,
    PocketPistol,
    TogglePistol,
    RocketLauncher,
    SideFedSubmachineGun,
    AssaultRifle,
    SquadAutomatic,
    ParatroopRifle,
    AutomaticCarbine,
    FoldingSubmachineGun,
    DrumSubmachineGun,
    BattleRifle,
    MachineGun,
    StampedSubmachineGun,
    MarksmanRifle,
    ScopedBoltRifle,
};
inline constexpr int kGunCount = 18;

/// What a person has in his hands. All guns of one kind are gripped alike, so they share their clips.
enum class Hold { Unarmed, LongGun, Pistol, TwinPistols, Launcher };

/// A gun's origin lies inside the right fist, with +z along the barrel and +y up. Attach it to a
/// person's grip socket with no offset.
struct GunModel {
    std::string_view id;     ///< The weapon identifier that the game's rules compare.
    std::string_view title;  ///< What the shop calls it.
    Hold hold;
    MeshPtr mesh;
    Vec3 muzzle;
    Vec3 ejectionPort;          ///< Casings leave toward +x.
    Pose leftGrip;              ///< Where the left hand's grip socket belongs.
    float sightsAboveBore = 0;  ///< Of the top of the front sight or the scope.
    /// The magazine alone and the gun without it, for hands that change it; none without a magazine.
    MeshPtr magazine, withoutMagazine;
};

/// Built on first use.
const GunModel& ModelOf(Gun gun);

/// Where the left hand's grip socket belongs on every gun of this kind, in the gun's axes.
Pose LeftGripOf(Hold hold);

}  // namespace bw
