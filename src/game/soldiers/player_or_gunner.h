#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// Whom the soldiers fight: the player's soldier or, in a level without one, the machine gunner.
namespace PlayerOrGunner {

/// None when the level has neither.
Ref<Object> Figure();
/// None as well once he is dead.
Ref<CharacterStats> Record();
std::optional<float> DistanceFrom(const Object& soldier);
/// He is in cover, keeps his head down, and `watcher` is not behind him.
bool IsHiddenFrom(const Object& watcher);
bool HasHisBackTo(const Object& watcher);

}  // namespace PlayerOrGunner
}  // namespace bw
