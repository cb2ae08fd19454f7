/*
 * Turns a spline into a list of points with their distance from the start, so that a cart can move
 * at an even speed however far apart the stops are. The marks stay in the object's own axes, and
 * PointAt takes them to the world at each call, so the track follows its object.
 */
#include "engine/addons/camera_rig/track.h"

#include <stdexcept>

#include "engine/addons/camera_paths/spline.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

constexpr int kMarksPerLeg = 24;

}  // namespace

SmoothTrack::SmoothTrack(const std::vector<Vec3>& stops) : stops_(stops) {
    if (stops.empty()) throw std::invalid_argument("a track needs a point");
    const int last = static_cast<int>(stops.size()) - 1;
    // Must come before the loop, since length() and the distances below read the last mark.
    marks_.push_back({0, stops.front()});
    for (int leg = 0; leg < last; ++leg) {
        const auto stop = [&](int step) { return stops[std::clamp(leg + step, 0, last)]; };
        for (int i = 1; i <= kMarksPerLeg; ++i) {
            const Vec3 point =
                SplinePoint(stop(-1), stop(0), stop(1), stop(2), static_cast<float>(i) / kMarksPerLeg);
            marks_.push_back({length() + Distance(marks_.back().point, point), point});
        }
    }
}

Vec3 SmoothTrack::PointAt(float distance) const {
    // The first mark beyond `distance`. Before the start and past the end there is no pair to
    // blend, so `from` and `to` become the same mark.
    const auto next = std::ranges::upper_bound(marks_, distance, {}, &Mark::distance);
    const Mark& from = next == marks_.begin() ? *next : *std::prev(next);
    const Mark& to = next == marks_.end() ? from : *next;
    return object().PointToWorld(Lerp(from.point, to.point, Fraction(from.distance, to.distance, distance)));
}

SmoothTrack& SmoothTrack::Copy() const {
    return Object::Make(object().name()).Add<SmoothTrack>(stops_);
}

void TrackCart::OnLateFrame() {
    if (!track) return;
    // The lower bound matters when `speed` is negative: the cart then stops at the start.
    travelled = Clamp(travelled + speed * Clock::FrameTime(), 0, track->length());
    object().SetPosition(track->PointAt(travelled));
}

}  // namespace bw
