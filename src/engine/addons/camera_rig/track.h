#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// A smooth curve through points in its object's axes, measured in metres from the first.
class SmoothTrack final : public Component {
public:
    /// Throws std::invalid_argument without a point.
    explicit SmoothTrack(const std::vector<Vec3>& stops);

    float length() const { return marks_.back().distance; }
    /// In the world; beyond either end, that end.
    Vec3 PointAt(float distance) const;
    /// The same curve on a new object at the origin.
    SmoothTrack& Copy() const;

private:
    struct Mark {
        float distance;
        Vec3 point;
    };

    std::vector<Vec3> stops_;
    std::vector<Mark> marks_;
};

/// Carries its object along a track in scaled time, and stops at the end. It moves in the late step, so the
/// track may ride on something that moves.
class TrackCart final : public Component {
public:
    Ref<SmoothTrack> track;
    float speed = 0;      ///< Metres a second.
    float travelled = 0;  ///< From the start of the track.

    TrackCart() { SetStepOrder(kEngineStepOrder); }

private:
    void OnLateFrame() override;
};

}  // namespace bw
