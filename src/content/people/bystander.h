#pragma once

#include <optional>

#include "content/people/person.h"
#include "engine/animation/clip.h"

namespace bw {

/// A person with no mind who plays one clip, for scenery and previews. A second pistol goes in the left hand.
struct Bystander {
    Look look = Look::Player;
    ClipPtr clip;
    std::optional<Gun> gun;
    std::optional<Gun> secondGun;

    /// The root has an AnimationController whose one layer has an IK pass.
    Object& Build() const;
};

}  // namespace bw
