/*
 * Adds soldiers to the plain range. The rig from BuildTestRange comes first, since it supplies the
 * player, the menu and the canvas that the rest needs. Three groups of soldiers then go into the
 * menu's NpcGroups, and the navigation mesh is baked last, over ground on which everything already
 * stands.
 */
#include "content/rig/soldier_range.h"

#include "content/rig/kit_soldiers.h"
#include "content/rig/test_range.h"
#include "content/rig/wave_texts.h"
#include "content/sound/sound_bank.h"
#include "engine/navigation/navigation.h"
#include "game/fpskit/menu/main_menu.h"
#include "game/fpskit/npcs/npc_spawner.h"
#include "game/fpskit/npcs/wave_manager.h"
#include "game/fpskit/npcs/waypoint_group.h"
#include "game/fpskit/rig/fps_player.h"

namespace bw {
namespace {

using namespace SoldierRange;

constexpr float kWarmup = 12;

struct Squad {
    int faction;
    Vec3 centre;
    float yaw;
};

void PlaceSquad(Object& group, const Squad& squad, int count) {
    for (int man = 0; man < count; ++man) {
        // Centres the row on the squad: three men stand at x offsets -2.2, 0 and 2.2, two at -1.1
        // and 1.1. Odd men stand 1.5 further along z. The offsets follow the world's axes,
        // whatever the squad's yaw.
        const Vec3 place = squad.centre + Vec3{(man - (count - 1) / 2.0f) * 2.2f, 0, (man % 2) * 1.5f};
        BuildKitSoldier({.faction = squad.faction, .position = place, .yaw = squad.yaw}).SetParent(group);
    }
}

Object& BuildStoryGroup() {
    Object& group = Object::Make("Story Soldiers");
    for (const float side : {-1.0f, 1.0f}) {
        BuildKitSoldier({.faction = 1, .position = kFriends + Vec3{side * 3, 0, 0}, .followOnUse = true})
            .SetParent(group);
    }
    // The patrolling soldier below is placed on the first point of this route, so move both
    // together.
    WaypointGroup& route = BuildKitRoute("Far Patrol", {{-10, 0, 28}, {0, 0, 26}, {10, 0, 28}});
    route.object().SetParent(group);
    BuildKitSoldier({.faction = 2, .position = {-10, 0, 28}, .yaw = 180, .route = route}).SetParent(group);
    PlaceSquad(group, {3, {14, 0, 20}, 200}, 2);
    return group;
}

Object& BuildFactionWarGroup() {
    Object& group = Object::Make("Faction War Soldiers");
    PlaceSquad(group, {2, kRedSquad, 80}, 3);
    PlaceSquad(group, {3, kBlueSquad, 260}, 3);
    BuildKitSoldier({.faction = 1, .position = kFriends, .followOnUse = true}).SetParent(group);
    return group;
}

Object& BuildWaveGroup(FPSPlayer& hub, Object& canvas) {
    Object& group = Object::Make("Wave Soldiers");
    auto& manager = group.Add<WaveManager>();
    manager.warmupTime = kWarmup;
    manager.waveEndFx = Sounds::Get(Sfx::Victory);
    manager.waveStartFx = Sounds::Get(Sfx::Siren);
    for (const Vec3& place : kSpawners) {
        Object& spawner = group.AddChild("Spawner", place, FromEuler(0, 180, 0));
        manager.NpcSpawners.push_back(spawner.Add<NPCSpawner>());
        // Manager and spawner refer to each other, and the spawner starts paused.
        manager.NpcSpawners.back()->WaveManager = manager;
        manager.NpcSpawners.back()->pauseSpawning = true;
    }
    const Template red = KitSoldierTemplate(2), blue = KitSoldierTemplate(3);
    // The four lists of a wave keep the same length, with faction 2 first and faction 3 second in
    // NpcTypes.
    manager.waves = {
        {.NpcCounts = {2, 1}, .NpcLoads = {2, 1}, .NpcDelay = {2, 2}, .NpcTypes = {red, blue}},
        {.NpcCounts = {3, 3}, .NpcLoads = {2, 2}, .NpcDelay = {3, 3}, .NpcTypes = {red, blue}},
    };

    // Fills the manager's four text references, which the lines below follow, so it must come
    // before them.
    AddWaveTexts(manager, canvas);
    hub.waveUiObj = manager.WaveText->object();
    hub.waveUiObjShadow = manager.WaveTextShadow->object();
    hub.warmupUiObj = manager.WarmupText->object();
    hub.warmupUiObjShadow = manager.WarmupTextShadow->object();
    return group;
}

}  // namespace

FpsRig BuildSoldierRange() {
    FpsRig rig = BuildTestRange();
    FPSPlayer& hub = *rig.player->Get<FPSPlayer>();
    rig.camera->Get<MainMenu>()->NpcGroups = {BuildStoryGroup(), BuildFactionWarGroup(),
                                              BuildWaveGroup(hub, *rig.hud.canvas)};
    const Vec2 reach = Range::kReach;
    // The y of reach is depth along z, which gives a box 48 by 80. Its top at 8 leaves 1.5 above
    // the platform's 6.5.
    Navigation::Bake({.bounds = {{-reach.x, -1, -reach.y}, {reach.x, 8, reach.y}}});
    return rig;
}

}  // namespace bw
