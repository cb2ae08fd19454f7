/*
 * Samples a path through anchors and measures it as a sum of straight chords. The length is cached
 * until a moved anchor, a new one or a change of closing marks it dirty. Finding a point by its
 * share of the length walks the segments in order, measuring each more coarsely.
 */
#include "game/player/movement/bezier_curve.h"

namespace bw {
namespace {

/// Chords per segment when a share of the length is looked up.
constexpr int kLookUpChords = 10;

Vec3 Quadratic(Vec3 a, Vec3 b, Vec3 c, float u) {
    return Lerp(Lerp(a, b, u), Lerp(b, c, u), u);
}

Vec3 Cubic(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    return Lerp(Quadratic(a, b, c, u), Quadratic(b, c, d, u), u);
}

}  // namespace

void BezierPoint::OnFrame() {
    // Compares only the anchor's place; whoever changes a handle or turns the point has to call
    // SetDirty.
    if (_curve->dirty() || position() == lastPosition) return;
    _curve->SetDirty();
    lastPosition = position();
}

BezierPoint& BezierCurve::AddPoint(Vec3 localPosition) {
    auto& point = object().AddChild("Point", localPosition).Add<BezierPoint>();
    point._curve = this;
    points.emplace_back(point);
    SetDirty();
    return point;
}

float BezierCurve::length() {
    if (std::exchange(dirty_, false)) {
        _length = 0;
        // Adding to i avoids subtracting from an unsigned size, which would wrap with no points.
        // Four points give three segments when open and four when closed.
        for (size_t i = 0; i + (_close ? 0 : 1) < points.size(); ++i) _length += SegmentLength(i, resolution);
    }
    return _length;
}

void BezierCurve::SetClose(bool close) {
    if (std::exchange(_close, close) != close) SetDirty();
}

Vec3 BezierCurve::GetPointAt(float t) {
    if (t <= 0) return points.at(0)->position();
    const size_t last = points.size() - 1;
    if (t >= 1) return points.at(last)->position();

    float before = 0;
    float share = 0;
    for (size_t i = 0; i < last; ++i) {
        share = SegmentLength(i, kLookUpChords) / length();
        // With shares of 0.25 and 0.5, t = 0.5 falls in the second segment at (0.5 - 0.25) / 0.5 =
        // 0.5. A segment of no length cannot pass this test, so its zero share is never a divisor.
        if (before + share > t) return SegmentPoint(i, (t - before) / share);
        before += share;
    }
    return _close && share > 0 ? SegmentPoint(last, (t - before) / share) : points[last]->position();
}

Vec3 BezierCurve::SegmentPoint(size_t segment, float u) const {
    const BezierPoint& from = *points[segment];
    const BezierPoint& to = *points[(segment + 1) % points.size()];
    const Vec3 outgoing = from.object().PointToWorld(from._handle2);
    const Vec3 incoming = to.object().PointToWorld(to._handle1);
    const bool leavesBent = from._handle2 != Vec3{};
    const bool arrivesBent = to._handle1 != Vec3{};

    if (leavesBent && arrivesBent) return Cubic(from.position(), outgoing, incoming, to.position(), u);
    // With one handle, that handle becomes the single control point, whichever end it belongs to.
    if (leavesBent || arrivesBent)
        return Quadratic(from.position(), leavesBent ? outgoing : incoming, to.position(), u);
    return from.position() + (to.position() - from.position()) * u;
}

float BezierCurve::SegmentLength(size_t segment, int chords) const {
    float sum = 0;
    Vec3 previous = SegmentPoint(segment, 0);
    for (int i = 1; i <= chords; ++i) {
        const Vec3 next = SegmentPoint(segment, static_cast<float>(i) / static_cast<float>(chords));
        sum += Distance(std::exchange(previous, next), next);
    }
    return sum;
}

}  // namespace bw
