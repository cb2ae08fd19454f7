#pragma once

#include "content/loader/level_build.h"

/// Each part of a level's file is built by a function in a file of its own here, and has a row in one of the
/// tables of topics.cpp. docs/levels.md describes their keys.
namespace bw::Topics {

/// Gets the value of its key, which may be missing.
using Topic = void(LevelBuild& level, const Value& value);

Topic Ground;
Topic ExtraScenery;
Topic Player;
Topic Cover;
Topic Pickups;
Topic Reinforcement;
Topic Ally;
Topic Squads;
Topic Ambushes;
Topic Spawners;
Topic Objectives;
Topic Tutorial;
Topic TimeLimit;
Topic PauseMenu;
Topic Story;
Topic Endings;
// The first-person kit's world.
Topic Explosives;
Topic Ladders;
Topic Water;
Topic Lifts;
Topic KitSoldiers;
Topic KitSpawners;
Topic KitWaves;

/// Builds one kind of player from the [player] table.
using PlayerKind = LevelPlayer(LevelBuild& level, const Value& entry);

PlayerKind OnFoot;
PlayerKind InTank;
PlayerKind AtTheGun;
PlayerKind InFirstPerson;

/// Builds one kind of [[objective]], with its line on the panel and its marker.
using ObjectiveKind = void(LevelBuild& level, const Value& entry);

ObjectiveKind Kill;

void BuildAll(LevelBuild& level, const Value& file);
PlayerKind* PlayerKindOf(const Value& kind);

}  // namespace bw::Topics
