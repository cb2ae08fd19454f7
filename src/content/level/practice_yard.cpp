/*
 * Puts together a walled practice ground from a table of scenery, four covers, the pickups and the
 * player's rig, and returns the rig. BuildPracticeYard does it all in one pass, in which the
 * atmosphere must be set and the rig built before the manager and the sounds that refer to them.
 * Baking navigation is a separate call for the caller to make afterwards.
 */
#include "content/level/practice_yard.h"

#include "content/level/cover.h"
#include "content/level/level_services.h"
#include "content/level/pickups.h"
#include "content/scenery/scenery.h"
#include "content/scenery/skies.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/preferences.h"
#include "game/common/preference_keys.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/level/temp_game_manager.h"

namespace bw {
namespace {

constexpr float kUsualSensitivity = 0.85f;
constexpr float kGunSpacing = 2.6f;

// Each row gives kind, place, yaw in degrees, and a form of size and variant. The second crate
// stands on the first, hence its height of 0.9.
const SceneryPlacing kScenery[] = {
    {"road", {0, 0, 0}, 90, {{110, 0, 9}, 2}},
    {"ground", {}, 0, {{130, 0, 150}}},
    {"horizon", {}, 0, {{130, 0, 150}}},
    {"house", {-18, 0, 30}, 90, {{}, 1}},
    {"ruin", {17, 0, 29}, 270},
    {"cottage", {-35, 0, 6}, 90, {{}, 4}},
    {"house", {36, 0, 12}, 270, {{}, 3}},
    {"church", {0, 0, 68}, 180},
    {"shed", {20, 0, -12}, 270},
    {"wrecked-lorry", {-18, 0, -8}, 25},
    {"crate", {-2.2f, 0, 22}, 10},
    {"crate", {-2.1f, 0.9f, 22}, 35, {{}, 1}},
    {"barrel", {2.4f, 0, 22}},
    {"barrel", {3.1f, 0, 22.4f}, 0, {{}, 1}},
    {"crater", {13, 0, 0}},
    {"dirt", {-12, 0, 1}, 20, {{8, 0, 6}}},
    {"tufts", {-13, 0, 14}, 0, {{12, 0, 10}}},
    {"tufts", {14, 0, 13}, 0, {{12, 0, 10}, 1}},
    {"tree", {-22, 0, 15}},
    {"tree", {22, 0, 5}, 70, {{}, 2}},
    {"poplar", {-30, 0, 34}},
    {"poplar", {30, 0, 38}, 0, {{}, 1}},
    {"pine", {-31, 0, -20}},
    {"tree", {31, 0, -26}, 0, {{}, 1}},
};

void BuildWalls() {
    const Vec2 reach = Yard::kReach;
    for (const float side : {1.0f, -1.0f}) {
        // Half sizes of 26 and 40 give two walls 52 m long at z 40 and -40, and two of 80 m at x
        // 26 and -26.
        PlaceScenery("garden-wall", {0, 0, reach.y * side}, 0, {{reach.x * 2, 2.6f, 0.5f}});
        PlaceScenery("garden-wall", {reach.x * side, 0, 0}, 90, {{reach.y * 2, 2.6f, 0.5f}});
    }
}

/// Bullet time hides the camera and the HUD through it.
void AddManager(const PlayerRig& rig) {
    auto& manager = Object::Make("GameManager").Add<TempGameManager>();
    manager.CamObj = rig.view.camera;
    manager.CanvasesObjs = {rig.hud.status, rig.hud.controls};
    // Copies the current atmosphere into every level's entry, so it must already be set.
    manager.Skybox_According_To_Level.fill(Atmosphere::Current());
}

}  // namespace

Vec3 Yard::PlaceOf(Gun gun) {
    // Centres the row on x = 0. Five guns would stand at -5.2, -2.6, 0, 2.6 and 5.2; dividing by
    // 2.0f keeps the half step that an even number needs.
    return {(static_cast<float>(gun) - (kGunCount - 1) / 2.0f) * kGunSpacing, 0.1f, -20};
}

void Yard::BakeNavigation() {
    // The bounds end at the walls and run from 2 m below the ground to 6 m above.
    Navigation::Bake({.bounds = {{-kReach.x, -2, -kReach.y}, {kReach.x, 6, kReach.y}}});
}

PlayerRig BuildPracticeYard() {
    // No menu comes before the yard to set this, and without it the view does not turn.
    if (Preferences::ReadFloat(Pref::Aim) == 0) Preferences::WriteFloat(Pref::Aim, kUsualSensitivity);
    Atmosphere::Current() = AtmosphereOf(Sky::Morning);
    PlaceScenery(kScenery);
    BuildWalls();

    BuildCover(CoverKind::Sandbags).SetPosition(Yard::kHalfCover);
    BuildCover(CoverKind::HighWall).SetPosition(Yard::kFullCover);
    BuildCover(CoverKind::LowWall).SetPosition({-9, 0, 20});
    BuildCover(CoverKind::Crates).SetPosition({9, 0, 19});
    BuildHealthPickup().SetPosition(Yard::kHealth);
    BuildAmmunitionPickup().SetPosition(Yard::kAmmunition);
    for (int slot = 0; slot < kGunCount; ++slot) {
        BuildWeaponPickup(static_cast<Gun>(slot)).SetPosition(Yard::PlaceOf(static_cast<Gun>(slot)));
    }

    // The rig comes before the services and the manager, which both take objects out of it. He
    // starts 2 cm above the ground.
    PlayerRig rig = BuildPlayerRig(kUp * 0.02f, 0);
    BuildLevelServices().HeadShootObj = rig.hud.headShot;
    AddManager(rig);
    return rig;
}

}  // namespace bw
