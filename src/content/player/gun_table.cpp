/*
 * Looks up a gun's figures by its enum value, so the rows have to stay in the order of Gun.
 */
#include "content/player/gun_table.h"

#include <array>

namespace bw {

const GunFigures& FiguresOf(Gun gun) {
    // A row left out at the end would not fail to compile but read as zeros. As an example of a
    // row, ServicePistol does 34 damage, so a soldier with 100 health falls to the third hit.
    static constexpr std::array<GunFigures, kGunCount> kFigures{{
        {8, 64, 0.34f, 34, false},    // ServicePistol
        {9, 72, 0.3f, 36, false},     // OfficerPistol
        {12, 84, 0.27f, 40, false},   // BoxPistol
        {12, 96, 0.23f, 45, false},   // PocketPistol
        {14, 112, 0.2f, 50, false},   // TogglePistol
        {1, 4, 1.2f, 100, false},     // RocketLauncher
        {36, 216, 0.105f, 26, true},  // SideFedSubmachineGun
        {30, 240, 0.11f, 34, true},   // AssaultRifle
        {25, 225, 0.13f, 42, true},   // SquadAutomatic
        {35, 245, 0.1f, 40, true},    // ParatroopRifle
        {36, 288, 0.09f, 42, true},   // AutomaticCarbine
        {32, 192, 0.13f, 21, true},   // FoldingSubmachineGun
        {40, 200, 0.11f, 22, true},   // DrumSubmachineGun
        {10, 60, 0.38f, 90, false},   // BattleRifle
        {100, 400, 0.07f, 45, true},  // MachineGun
        {40, 280, 0.095f, 34, true},  // StampedSubmachineGun
        {10, 70, 0.36f, 150, false},  // MarksmanRifle
        {5, 35, 0.78f, 200, false},   // ScopedBoltRifle
    }};
    // The table is static, so the reference stays valid. A value beyond the table throws.
    return kFigures.at(static_cast<size_t>(gun));
}

}  // namespace bw
