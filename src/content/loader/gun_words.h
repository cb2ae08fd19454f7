#pragma once

#include "content/loader/data_file.h"
#include "content/weapons/gun_models.h"

namespace bw {

/// What level files call the guns.
inline constexpr Word<Gun> kGunWords[kGunCount] = {
    {"service-pistol", Gun::ServicePistol},
    {"officer-pistol", Gun::OfficerPistol},
    {"box-pistol", Gun::BoxPistol},
    {"pocket-pistol", Gun::PocketPistol},
    {"toggle-pistol", Gun::TogglePistol},
    {"rocket-launcher", Gun::RocketLauncher},
    {"side-fed-smg", Gun::SideFedSubmachineGun},
    {"assault-rifle", Gun::AssaultRifle},
    {"squad-automatic", Gun::SquadAutomatic},
    {"paratroop-rifle", Gun::ParatroopRifle},
    {"automatic-carbine", Gun::AutomaticCarbine},
    {"folding-smg", Gun::FoldingSubmachineGun},
    {"drum-smg", Gun::DrumSubmachineGun},
    {"battle-rifle", Gun::BattleRifle},
    {"machine-gun", Gun::MachineGun},
    {"stamped-smg", Gun::StampedSubmachineGun},
    {"marksman-rifle", Gun::MarksmanRifle},
    {"scoped-bolt-rifle", Gun::ScopedBoltRifle},
};

}  // namespace bw
