#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class BezierCurve;

/// An anchor of a curve, at its object's place.
class BezierPoint final : public Component {
public:
    Ref<BezierCurve> _curve;
    // The incoming and outgoing handle, in the point's own axes; zero for none.
    Vec3 _handle1;
    Vec3 _handle2;

    Vec3 position() const { return object().position(); }

private:
    void OnFrame() override;

    Vec3 lastPosition;
};

/// A path through anchor points, which moves and turns with them.
class BezierCurve final : public Component {
public:
    int resolution = 30;  ///< Chords per segment when the length is measured.
    std::vector<Ref<BezierPoint>> points;

    /// A new last anchor, on a new child.
    BezierPoint& AddPoint(Vec3 localPosition);

    float length();
    /// Whether the last point joins the first.
    bool close() const { return _close; }
    void SetClose(bool close);
    bool dirty() const { return dirty_; }
    /// The length must be measured again.
    void SetDirty() { dirty_ = true; }

    /// The world point at the share `t` of the length. There must be a point.
    Vec3 GetPointAt(float t);

private:
    /// Segment i runs from point i to the next, or round to the first.
    Vec3 SegmentPoint(size_t segment, float u) const;
    float SegmentLength(size_t segment, int chords) const;

    bool dirty_ = true;
    bool _close = false;
    float _length = 0;
};

}  // namespace bw
