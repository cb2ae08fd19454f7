#pragma once

#include "content/loader/topics/topics.h"

namespace bw::Topics {

Topic Dog;
Topic Turrets;
Topic Cameras;

ObjectiveKind Gunners;
ObjectiveKind AllCameras;
ObjectiveKind Eggs;
ObjectiveKind Tankers;
ObjectiveKind EnemyTanks;
ObjectiveKind Waves;
ObjectiveKind ChainOfPoints;

/// Fails at an objective that could not be finished, or not rightly, beside the rest of the file.
void CheckObjectives(const Value& file);
/// Fails at a level that nothing could end, and at keys that need another that is not there.
void CheckEnding(const LevelBuild& level, const Value& file);

}  // namespace bw::Topics
