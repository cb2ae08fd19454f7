#pragma once

#include "engine/scene/object.h"

namespace bw {

class BulletSlowMoo;

/// Directs the sequence that follows a bullet.
class BulletTimeController final : public Component {
public:
    void StartSequence(BulletSlowMoo& /*activeBullet*/, Vec3 /*targetPosition*/) {}
};

}  // namespace bw
