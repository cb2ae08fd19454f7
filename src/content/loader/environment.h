#pragma once

#include <string_view>

#include "content/loader/scenery_list.h"
#include "content/sound/sound_bank.h"
#include "game/level/level_table.h"

namespace bw {

/// The name of its folder in data/environments.
std::string_view FolderOf(Environment environment);

/// What an environment's file and those of its districts say.
struct EnvironmentData {
    /// The point of the world that is (0, 0, 0) in these files and in those of its levels.
    Vec3 origin;
    Sfx ambience = Sfx::SuburbsAmbience;
    SceneryGroups groups;
    std::vector<SceneryOrder> scenery;

    /// Throws a DataError.
    static EnvironmentData Read(Environment environment);

    /// Its root, with the scenery and the ambience. See BuildOrders for `played`.
    Object& Build(const Area& played) const;
};

}  // namespace bw
