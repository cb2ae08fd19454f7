/*
 * Holds a position, rotation and scale as plain values, so that a camera pose can be computed,
 * copied and blended before any scene object is moved. Poses are read from objects with Apply and
 * written back with ApplyTo. Scale is left out of both unless asked for, so a camera can take over
 * a view without changing size.
 */
#pragma once

#include "engine/scene/object.h"

namespace bw {

namespace Vantry {

/// A pose that belongs to no object, for a camera to be worked out in.
struct VirtualTransform {
    enum class Space { World, Self };

    Vec3 Position;
    Quat Rotation;
    Vec3 LocalScale{1};

    VirtualTransform() = default;
    explicit VirtualTransform(Vec3 position, Quat rotation = {}) : Position(position), Rotation(rotation) {}
    explicit VirtualTransform(Quat rotation) : Rotation(rotation) {}
    // Unlike a plain Apply, this takes the scale as well, so the new pose is a full copy.
    explicit VirtualTransform(const Object& source) { Apply(source, true); }
    explicit VirtualTransform(const Component& source) : VirtualTransform(source.object()) {}

    Vec3 Forward() const { return Rotation * kForward; }
    Vec3 Right() const { return Rotation * kRight; }
    Vec3 Up() const { return Rotation * kUp; }
    Vec3 EulerAngles() const { return ToEuler(Rotation); }

    // The order of the product decides the axes: a turn on the left is about the world's axes, one
    // on the right about the pose's own. Normalizing keeps rounding errors from building up over
    // many turns.
    void Rotate(Quat turn, Space space) {
        Rotation = Normalized(space == Space::World ? turn * Rotation : Rotation * turn);
    }
    void Rotate(Vec3 axis, float angle, Space space) { Rotate(AxisRotation(axis, angle), space); }
    void Rotate(Vec3 eulerAngles, Space space) { Rotate(FromEuler(eulerAngles), space); }
    // Moves and turns together, so the pose keeps facing the point the same way. Half a turn about
    // the up axis through the origin takes (3, 0, 0) to (-3, 0, 0).
    void RotateAround(Vec3 point, Vec3 axis, float angle) {
        Position = point + AxisRotation(axis, angle) * (Position - point);
        Rotate(axis, angle, Space::World);
    }
    // Uses the present position, so move the pose first and then aim it.
    void LookAt(Vec3 point, Vec3 worldUp = kUp) { Rotation = LookAlong(point - Position, worldUp); }
    void Translate(Vec3 offset, Space space) {
        Position += space == Space::World ? offset : Rotation * offset;
    }

    // Undoes the parent's scale too: with an unrotated parent at x = 1 and scale 2, a position of
    // x = 5 becomes x = 2.
    Vec3 GetLocalPosition(const VirtualTransform& parent) const {
        return Pose{parent.Position, parent.Rotation, parent.LocalScale}.Unapply(Position);
    }
    // The inverse goes on the left, so that parent rotation times the result gives this rotation
    // again.
    Quat GetLocalRotation(const VirtualTransform& parent) const {
        return Inverse(parent.Rotation) * Rotation;
    }

    void ApplyTo(Object& target, bool applyScale = false) const {
        target.Place(Position, Rotation);
        if (applyScale) target.SetLocalScale(LocalScale);
    }
    void ApplyTo(VirtualTransform& target, bool applyScale = false) const { target.Apply(*this, applyScale); }
    void Apply(const VirtualTransform& source, bool applyScale = false) {
        Position = source.Position;
        Rotation = source.Rotation;
        if (applyScale) LocalScale = source.LocalScale;
    }
    void Apply(const Object& source, bool applyScale = false) {
        Position = source.position();
        Rotation = source.rotation();
        if (applyScale) LocalScale = source.localScale();
    }
};

}  // namespace Vantry

}  // namespace bw
