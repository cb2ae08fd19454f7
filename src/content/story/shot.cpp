/*
 * Makes the camera and the moves of a story shot. AddShot leaves a move switched off with unplaced
 * points; when the move begins, Framing puts the points on the shot's own path, or else on an arc
 * round the focus that it picks by probing the scenery, and turns each point toward the focus.
 * CameraPath is given the camera and the seconds to run.
 */
#include "content/story/shot.h"

#include "engine/addons/camera_paths/camera_path.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"

namespace bw {
namespace {

constexpr float kFieldOfView = 45;
constexpr float kDrawOrder = 50;
constexpr float kChestHeight = 1.25f;
constexpr float kCameraRadius = 0.3f;
constexpr int kArcPoints = 3;
// Degrees from the front, in order of preference: ClearestArc replaces a side only for a clearer
// one, so on a tie the earlier stays.
constexpr float kPreferredSides[] = {20, -20, 50, -50, 80, -80, 115, -115, 150, -150, 180};

struct Arc {
    float distance;
    float pitch;
    float sweep;
    float closing;  ///< The share of the distance that is left at the end.
};
/// In the order of Shot::View.
constexpr std::array kArcs{Arc{38, 27, 34, 0.8f}, Arc{14, 19, 30, 0.8f}, Arc{7, 13, 60, 0.85f},
                           Arc{3.6f, 5, 26, 0.8f}};

/// Lays the path's points out when the shot begins, which is when the scenery can be asked.
class Framing final : public Component {
public:
    explicit Framing(Shot shot) : shot_(std::move(shot)) {}

private:
    void OnCreate() override {
        focus_ = (shot_.subject ? shot_.subject->position() : shot_.place) + kUp * kChestHeight;
        const std::vector<Vec3> eyes = shot_.path.empty() ? ClearestArc() : shot_.path;
        for (int i = 0; i < object().childCount(); ++i) {
            object().child(i).Place(eyes.at(i), LookAlong(focus_ - eyes.at(i)));
        }
    }

    std::vector<Vec3> ClearestArc() const {
        // Only views from Near on, with a subject, take the subject's own facing; all others start
        // from the side of the approach point.
        const bool facing = shot_.subject && shot_.view >= Shot::View::Near;
        const Vec3 ahead = !facing            ? shot_.approach - focus_
                           : shot_.fromBehind ? -shot_.subject->forward()
                                              : shot_.subject->forward();
        const float front = ToEuler(LookAlong(Flat(ahead))).y;
        float bestBearing = front, bestShare = 0;
        for (const float side : kPreferredSides) {
            const float share = ClearShare(ArcAt(front + side, 1));
            if (share > bestShare) std::tie(bestBearing, bestShare) = std::pair(front + side, share);
        }
        // If every side is blocked at once, the arc keeps the front bearing and a fifth of its
        // distance instead of shrinking onto the focus.
        return ArcAt(bestBearing, std::max(bestShare, 0.2f));
    }

    std::vector<Vec3> ArcAt(float bearing, float share) const {
        const Arc& arc = kArcs.at(static_cast<size_t>(shot_.view));
        std::vector<Vec3> eyes;
        for (int i = 0; i < kArcPoints; ++i) {
            // t runs 0, 0.5, 1: a sweep of 30 gives -15, 0 and 15 degrees, and a distance of 14
            // with closing 0.8 gives 14, 12.6 and 11.2 at full share.
            const float t = static_cast<float>(i) / (kArcPoints - 1);
            const Vec3 outward = FromEuler(-arc.pitch, bearing + arc.sweep * (t - 0.5f), 0) * kForward;
            eyes.push_back(focus_ + outward * arc.distance * share * Lerp(1, arc.closing, t));
        }
        return eyes;
    }

    /// How much of the way from the focus is free, toward the worst of the points.
    float ClearShare(const std::vector<Vec3>& eyes) const {
        float share = 1;
        for (const Vec3& eye : eyes) {
            const float distance = Distance(eye, focus_);
            // A sphere rather than a ray leaves room round the eye; a hit at 7 of 14 gives a share
            // of 0.5, which later scales the whole arc.
            const auto hit = Physics::CastSphere({focus_, eye - focus_}, kCameraRadius, distance,
                                                 LayerMask::Of({Layer::Scenery}), Among::Solids);
            if (hit) share = std::min(share, hit->distance / distance);
        }
        return share;
    }

    Shot shot_;
    Vec3 focus_;
};

}  // namespace

Object& AddStoryCamera(Object& parent) {
    auto& camera = parent.AddChild("StoryCamera").Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.drawOrder = kDrawOrder;
    camera.nearPlane = 0.3f;
    return camera.object();
}

Object& AddShot(Object& parent, const Shot& shot, Object& camera) {
    Object& move = parent.AddChild("Shot");
    // Off before Framing is added, so that its OnCreate waits for the shot to begin.
    move.SetActive(false);
    for (size_t i = shot.path.empty() ? kArcPoints : shot.path.size(); i > 0; --i) move.AddChild("Point");
    move.Add<Framing>(shot);
    auto& path = move.Add<CameraPath>();
    path.camera = camera;
    path.seconds = shot.seconds;
    return move;
}

}  // namespace bw
