#pragma once

#include "game/player/camera/vantry/camera_component.h"

namespace bw {

namespace Vantry::Cameras::Components {
namespace Enums {
enum class MultipleRelativeTargetSwitchMode { Closest, Furthest, Random };
}

/// What a controller adds to a target's position for one frame.
class TargetOffsets {
public:
    Vec3 WorldSpaceOffset;
    Vec3 LocalSpaceOffset;

    void AddWorldSpaceOffset(Vec3 offset) { WorldSpaceOffset += offset; }
    void AddLocalSpaceOffset(Vec3 offset) { LocalSpaceOffset += offset; }
    void ClearWorldSpaceOffsets() { WorldSpaceOffset = {}; }
    void ClearLocalSpaceOffsets() { LocalSpaceOffset = {}; }
    void ClearAdditionalOffsets() { WorldSpaceOffset = LocalSpaceOffset = {}; }

protected:
    Vec3 PointOf(const Object& target) const {
        return target.position() + WorldSpaceOffset + target.rotation() * LocalSpaceOffset;
    }
};

struct TargetFields {
    static constexpr std::string_view kName = "TargetComponent";
    Ref<Object> Target;
};

/// The point that the camera looks at.
class TargetComponent final : public ComponentWith<TargetFields>, public TargetOffsets {
public:
    void Initialize(CameraController& cameraController) override;
    Vec3 GetTarget() const { return PointOf(*Target); }
    float GetDistanceFromTarget() const { return Distance(CameraTransform().Position, GetTarget()); }
};

/// How a point glides from one target to another.
struct SwitchSettings {
    float SwitchSpeed = 0.1f;  ///< Seconds, or metres a second with `ConstantSwitchSpeedInit`.
    bool ConstantSwitchSpeedInit = false;
    Transformer LerpTransformer;
};

/// The timing of one such glide.
class Switch {
public:
    void Begin(const SwitchSettings& settings, Vec3 from, Vec3 to);
    bool running() const;
    float Progress(const SwitchSettings& settings) const;

private:
    float began_ = 0;
    float duration_ = 0;
};

struct SwitchTargetFields : SwitchSettings {
    static constexpr std::string_view kName = "SwitchTargetComponent";
    Ref<Object> Target;
};

/// A point that glides over whenever `Target` is changed.
class SwitchTargetComponent final : public ComponentWith<SwitchTargetFields>, public TargetOffsets {
public:
    void Initialize(CameraController& cameraController) override;
    Vec3 GetTarget();
    bool IsSwitching() const { return switch_.running(); }

private:
    Ref<Object> current_;
    Vec3 previousPoint_;
    Switch switch_;
};

struct MultipleRelativeTargetFields : SwitchSettings {
    static constexpr std::string_view kName = "MultipleRelativeTargetComponent";
    std::vector<Ref<Object>> Targets;
    Enums::MultipleRelativeTargetSwitchMode SwitchMode = Enums::MultipleRelativeTargetSwitchMode::Closest;
    bool MaintainTarget = false;  ///< Keeps the first choice.
};

/// The point of one of several targets, chosen by where they lie from a given point.
class MultipleRelativeTargetComponent final : public ComponentWith<MultipleRelativeTargetFields>,
                                              public TargetOffsets {
public:
    void Initialize(CameraController& cameraController) override;
    Vec3 GetTarget(Vec3 point) { return GetTarget(point, MaintainTarget); }
    Vec3 GetTarget(Vec3 point, bool maintainTarget) { return Resolve(point, SwitchMode, maintainTarget); }
    // These choose at random.
    Vec3 GetTarget() { return GetTarget(MaintainTarget); }
    Vec3 GetTarget(bool maintainTarget) { return Resolve({}, Mode::Random, maintainTarget); }
    bool IsSwitching() const { return switch_.running(); }

private:
    using Mode = Enums::MultipleRelativeTargetSwitchMode;

    Vec3 Resolve(Vec3 point, Mode mode, bool maintainTarget);
    Ref<Object> Choose(Vec3 point, Mode mode) const;

    Ref<Object> previous_;
    Ref<Object> current_;
    Switch switch_;
};

}  // namespace Vantry::Cameras::Components

}  // namespace bw
