/*
 * Sets up a small battle entirely in code, without a level file. The yard comes first because it
 * yields the player whom the ally follows, then the covers, the soldier services and the soldiers
 * themselves. The squad is a table of settings that a loop turns into soldiers under one parent,
 * and the objective panel tracks the count on that parent. Navigation is baked at the end.
 */
#include "content/level/skirmish.h"

#include "content/hud/objective_panel.h"
#include "content/level/cover.h"
#include "content/level/practice_yard.h"
#include "content/soldiers/reinforcements.h"
#include "game/level/objectives/objective_counters.h"

namespace bw {
namespace {

using enum SoldierKind;

// Six entries leave out the kind and take the default; two pistol soldiers, an officer and a boss
// follow. Designated initialisers must keep the order in which SoldierSettings declares its
// fields. Some entries depend on each other: the pistol soldier at (-2, 0, 31) talks towards (0,
// 0, 32), where the officer stands, so move the two together.
std::vector<SoldierSettings> Squad() {
    return {
        {.position = {-12, 0, 25},
         .yaw = 90,
         .route = {{.position = {-4, 0, 25}, .gesture = Gesture::Search},
                   {.position = {-12, 0, 25}, .gesture = Gesture::WipeBrow}}},
        {.position = {4, 0, 26},
         .yaw = 90,
         .route = {{.position = {10, 0, 26}, .looksAt = Vec3{0}, .gesture = Gesture::Search},
                   {.position = {10, 0, 33}, .wait = 0.5f},
                   {.position = {4, 0, 26}, .gesture = Gesture::Stretch}},
         .routeLoops = true},
        {.position = {-8, 0, 29}, .yaw = 170},
        {.position = {-17, 0, 21}, .yaw = 20},
        {.gun = Gun::AssaultRifle, .position = {18, 0, 20}, .yaw = 340},
        {.gun = Gun::MarksmanRifle, .position = {6, 0, 36}, .yaw = 185, .orders = Orders::Hold},
        {.kind = PistolSoldier,
         .position = {-2, 0, 31},
         .route =
             {{.position = {-2, 0, 31}, .looksAt = Vec3{0, 0, 32}, .gesture = Gesture::Talk, .stays = true}}},
        {.kind = PistolSoldier, .position = {-9, 0, 36}, .yaw = 120},
        {.kind = Officer,
         .position = {0, 0, 32},
         .yaw = 200,
         .route = {{.position = {0, 0, 32}, .looksAt = Vec3{0}, .gesture = Gesture::Signal, .stays = true}},
         .calls = {{{-10, 0, 38}, {10, 0, 38}}}},
        {.kind = Boss, .position = {0, 0, 37}, .yaw = 180, .onRadar = true},
    };
}

}  // namespace

void BuildSkirmish() {
    const PlayerRig rig = BuildPracticeYard();
    BuildCover(CoverKind::Sandbags).SetPosition({-6, 0, 27});
    BuildCover(CoverKind::Sandbags).SetPosition({6, 0, 29.5f});
    BuildCover(CoverKind::Sandbags).SetPosition({0, 0, 15});

    BuildSoldierServices();
    BuildSoldier({.kind = Ally, .position = {-2.5f, 0, 1}, .follows = rig.player});
    BuildReinforcementTrigger({0, 0, 18}, 0, {12, 3, 2}, {{{-23, 0, 22}, {23, 0, 21}}});

    Object& squad = Object::Make("Squad");
    for (const SoldierSettings& soldier : Squad()) AddCountedSoldier(squad, soldier);
    // The count sits on the same object that the loop handed to AddCountedSoldier. The ally is
    // built without that object.
    ObjectivePanel().Track(squad.Add<EnemyCount>(), "Kill all enemies");

    // Whatever is placed after this call comes too late for the bake.
    Yard::BakeNavigation();
}

}  // namespace bw
