#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Keeps, for every threat in the level (soldiers, guns, tanks, cameras, kit soldiers), when a person at the
/// screen last saw it and since when he has seen it without a break. One for the whole run.
class Lookout {
public:
    static Lookout& Current();

    /// Looks through the main camera at every threat. Call it after each frame.
    void Watch();
    /// Forgets everything, as a level begins; its scene has a clock of its own.
    void Forget();
    /// Watches this thing too, from the next look on, though it is no threat.
    void Track(const Object& thing);

    /// Seconds for which it has been in sight without a break, or none while it is out of sight.
    std::optional<float> InSightFor(const Object& thing) const;
    /// Whether it, or the threat that it belongs to, was seen within the last `seconds`.
    bool SeenWithin(const Object& thing, float seconds) const;
    /// Where it was when it was last seen.
    std::optional<Vec3> LastSeenAt(const Object& thing) const;

private:
    struct Sighting {
        Ref<const Object> thing;
        float firstSeen = 0;  ///< The start of the present unbroken look.
        float lastSeen = -kInfinity;
        Vec3 place;
        bool inSight = false;
    };

    void ListThreats();
    const Sighting* Find(const Object& thing) const;

    std::vector<Sighting> sightings_;
    float listedAt_ = -kInfinity;
};

}  // namespace bw
