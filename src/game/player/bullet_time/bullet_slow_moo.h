#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The bullet that the camera follows.
class BulletSlowMoo final : public Component {
public:
    void ActiveBullet(int /*BulletNum*/) {}
    void Launch(float /*shootingForce*/, Object& /*hitTransform*/, Vec3 /*hitPoint*/) {}
};

}  // namespace bw
