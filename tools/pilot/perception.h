#pragma once

#include <memory>
#include <optional>

#include "engine/scene/object.h"

namespace bw {

/// What the pilot may know of the world. Skills ask it before they act on a threat or head for a place; the
/// expert knows everything at once, the newcomer only what the screen and the interface show.
class Perception {
public:
    virtual ~Perception() = default;

    /// The one in force; the expert's until another is adopted, and again after none is.
    static Perception& Current();
    static void Adopt(std::unique_ptr<Perception> perception);

    /// Whether he may take it on now: aim at it and shoot.
    virtual bool MayEngage(const Object& thing) = 0;
    /// Whether he knows where it is, so that he may head for it.
    virtual bool Knows(const Object& thing) = 0;
    /// Whether he keeps to a person's ways: no slowed time of his own, short bursts, cover when hit.
    virtual bool PlaysAsAPerson() const = 0;
};

/// Knows only what the screen shows, and what its markers, map and pain arrow tell.
std::unique_ptr<Perception> NewcomersPerception();

/// Which way, level, the pain arrow says the last blow came from, seen from `from`, while it shows. Only one
/// who plays as a person asks it; the expert knows where his foes are.
std::optional<Vec3> PainBearing(Vec3 from);

}  // namespace bw
