#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/object.h"
#include "pilot/hands.h"

namespace bw {

class FPSPlayer;
class MovingElevator;

/// Takes the rig where the navigation mesh gives no way: off a quay into water and across it swimming, up or
/// down a ladder, and up or down on a lift, by the kit's pieces that stand in the level.
class RigCrossing {
public:
    /// Steers and looks toward `goal` when the mesh has no way there, or a crossing is under way, and walks
    /// the mesh to the places of the crossing by `walk`. False when walking will do, or nothing leads there.
    bool Cross(Hands& hands, Vec3 goal, const std::function<void(Vec3)>& walk);
    /// Whether he is on a ladder or in water, where his gun is no use.
    static bool Busy();

private:
    /// A way up or down: a ladder, or a lift between its foot and its top.
    struct Way {
        Vec3 low,
            high;     ///< Where he steps on and off: before the ladder, over its wall; in and off the lift.
        Vec3 facing;  ///< Of a ladder, toward the wall.
        Ref<MovingElevator> lift;
    };
    /// One leg toward the goal: to `from` on foot or swimming, then along the way to `to`.
    struct Leg {
        Way way;  ///< A copy: the ways are surveyed afresh while he is on one.
        Vec3 from, to;
        bool swim = false;
    };

    void Survey();
    /// Forgets the crossing under way when a new scene, or the same one again, has a rig of its own.
    void Reset();
    /// The first leg of the way to the goal, by as few ladders and lifts as will do.
    std::optional<Leg> Plan(Vec3 goal) const;
    /// Whether he gets from a place of the mesh to the goal on foot and by at most `ways` ladders and lifts.
    bool Leads(Vec3 from, Vec3 goal, int ways) const;
    /// A place on a bank from which he can jump into water, as near as can be to the way to `toward`.
    std::optional<Vec3> Bank(Vec3 toward) const;
    /// Whether a point lies in the water, or so near its surface that a swimmer reaches it.
    const Bounds* WaterAt(Vec3 point) const;

    void Swim(Hands& hands, Vec3 goal);
    void Climb(Hands& hands, const Way& way);
    /// True once he has ridden the lift to the other end.
    bool Ride(Hands& hands, const Leg& leg, const std::function<void(Vec3)>& walk);

    Ref<FPSPlayer> rig_;  ///< Whose crossing this is.
    float surveyedAt_ = -kInfinity;
    std::vector<Way> ways_;
    std::vector<Bounds> waters_;

    std::optional<Leg> leg_;
    std::optional<Vec3> bank_;
    float atBankSince_ = kInfinity;
    bool aboard_ = false;  ///< On the lift, waiting to get off.
    bool diving_ = false;
    float underside_ = kInfinity;  ///< Of what he dives below.
};

}  // namespace bw
