#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Something worth shooting.
struct Target {
    enum class Kind {
        Soldier,  ///< He moves, and comes nearer by himself.
        Gunner,   ///< Best shot from beyond his range.
        Fixture,  ///< A camera, an egg, a tanker, the scientist.
        Armour,   ///< Only a rocket harms it.
    };

    Ref<Object> object;        ///< A shot counts when it hits this or anything below it.
    std::vector<Vec3> points;  ///< Where to aim, the best first.
    bool threat = false;       ///< It shoots back, so it comes first.
    bool required = false;     ///< The mission needs it gone, so it is sought out.
    Kind kind = Kind::Soldier;
};

/// The enemy soldiers that can be shot now.
std::vector<Target> FindSoldiers();

/// The first of the target's points that a shot from `eye` would reach.
std::optional<Vec3> VisiblePoint(const Target& target, Vec3 eye);
/// Whether a shot along the ray would hit the target.
bool Hits(const Ray& line, const Target& target);

}  // namespace bw
