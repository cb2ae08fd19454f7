#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

// Small helpers for what rides along with a bullet or its camera.
namespace bw {

/// Joins `Bullet` under its parent, and turns as it does.
class CopyOtherBulletRotation final : public Component {
public:
    Ref<Object> Bullet;

private:
    void OnCreate() override { object().SetParent(Bullet->parent()); }
    void OnFrame() override { object().SetRotation(Bullet->rotation()); }
};

/// Trails `target`.
class CopyPosition final : public Component {
public:
    Ref<Object> target;
    float lerpRate = 0;  ///< The share of the gap that it closes in a second.

private:
    void OnPhysicsStep() override {
        object().SetPosition(Lerp(object().position(), target->position(), Clock::FrameTime() * lerpRate));
    }
};

/// Marks an object that turns with its parent, as any child does.
class CopyParentRotation final : public Component {};

namespace Vector3Extentions {

inline Vec3 WithX(Vec3 vector3, float x) {
    return {x, vector3.y, vector3.z};
}
inline Vec3 WithY(Vec3 vector3, float y) {
    return {vector3.x, y, vector3.z};
}
inline Vec3 WithZ(Vec3 vector3, float z) {
    return {vector3.x, vector3.y, z};
}

}  // namespace Vector3Extentions

}  // namespace bw
