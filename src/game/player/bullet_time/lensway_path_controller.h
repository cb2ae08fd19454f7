#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class BoxShape;
class SmoothTrack;

/// Holds a camera track for copying, and says where it can be used.
class LenswayPathController : public Component {
public:
    Ref<SmoothTrack> path;
    Ref<BoxShape> boxCollider;  ///< The room that the camera needs.

    virtual bool CheckIfPathISClear(const Object& target, float distance, Quat orientation) const = 0;
};

/// A track round the bullet, laid out as if that sat at the origin and flew along +z.
class LenswayBulletPathController final : public LenswayPathController {
public:
    bool CheckIfPathISClear(const Object& /*target*/, float /*distance*/,
                            Quat /*orientation*/) const override {
        return true;
    }
};

/// A track round the victim.
class LenswayEnemyPathController final : public LenswayPathController {
public:
    std::vector<int> excludedMasks;  ///< Despite its name: the numbers of the layers that block it.

    /// The box turns with `orientation`, but its offset from the target does not.
    bool CheckIfPathISClear(const Object& target, float distance, Quat orientation) const override;
};

}  // namespace bw
