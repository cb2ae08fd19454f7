/*
 * Declares one drawing routine for each gun, and the bore heights that gun_models.cpp gives a
 * Gunsmith before it calls the routine.
 */
#pragma once

namespace bw {

class Gunsmith;

/// Heights of the barrel's axis above the fist, in centimetres.
inline constexpr float kPistolBore = 6;
// Barrels, sleeves and sights follow the bore height, but Blocks and Slabs placed by number don't,
// so a change here pulls a drawing apart.
inline constexpr float kLongGunBore = 7;
inline constexpr float kLauncherBore = 12;

void DrawServicePistol(Gunsmith& gun);
void DrawOfficerPistol(Gunsmith& gun);
void DrawBoxPistol(Gunsmith& gun);
void DrawPocketPistol(Gunsmith& gun);
void DrawTogglePistol(Gunsmith& gun);

void DrawFoldingSubmachineGun(Gunsmith& gun);
void DrawDrumSubmachineGun(Gunsmith& gun);
void DrawSideFedSubmachineGun(Gunsmith& gun);
void DrawStampedSubmachineGun(Gunsmith& gun);

void DrawBattleRifle(Gunsmith& gun);
void DrawScopedBoltRifle(Gunsmith& gun);
void DrawMarksmanRifle(Gunsmith& gun);
void DrawAutomaticCarbine(Gunsmith& gun);
void DrawAssaultRifle(Gunsmith& gun);
void DrawParatroopRifle(Gunsmith& gun);

void DrawSquadAutomatic(Gunsmith& gun);
void DrawMachineGun(Gunsmith& gun);
void DrawRocketLauncher(Gunsmith& gun);

}  // namespace bw
