#pragma once

#include <vector>

#include "content/hud/objective_panel.h"
#include "content/people/look.h"
#include "engine/scene/object.h"

namespace bw {

class DestroyObjs;
class PointCollision;
class PointsCollection;

/// Puts a level's one chain of objective points together, step by step. The last step ends the level, and
/// only Reach, Tanker, ShelledDepot, Cage and Hostages can be that. A pose is that of the thing which the
/// step is about.
class Chain {
public:
    struct Step {
        Ref<PointCollision> point;
        Ref<Object> subject;  ///< What the step has built or is about.
    };
    struct Captive {
        Look look;
        Pose pose;
    };

    /// The chain opens once every line that the panel has by now is ticked off.
    Chain(Object& parent, ObjectivePanel& panel, Object& player);

    Step Reach(Vec3 place, float radius);
    /// `victim` is an enemy soldier. His death counts even if it comes before his turn.
    Step Kill(Object& victim);
    Step KillScientist(const Pose& pose);
    Step Bomb(const Pose& depot);
    Step Lever(const Pose& pose);
    Step Hack(const Pose& pose, bool switchesCamerasOff);
    Step Tanker(const Pose& pose);
    /// A depot that a tank's shell wrecks, even before its turn.
    Step ShelledDepot(const Pose& pose);
    Step Cage(const Pose& pose, Look prisoner);
    Step Hostages(Vec3 place, const std::vector<Captive>& captives);

    /// Gives the latest step a line on the panel. The last one must have one.
    Label& AddLine();
    /// Call it after the last step.
    void Finish();

private:
    /// A hidden point with its markers, below a holder at `pose`.
    PointCollision& AddPoint(const Pose& pose, Icon icon, float markerHeight);
    /// The same, for the player to walk into.
    PointCollision& AddTriggerPoint(const Pose& pose, Icon icon, float radius);
    /// The same, `distance` before `subject`, which is put at `pose`.
    PointCollision& AddPointBefore(Object& subject, const Pose& pose, float distance, Icon icon);
    void AddCaptive(PointCollision& point, const Captive& captive);
    void AddGate();

    ObjectivePanel& panel_;
    Object& player_;
    Object& root_;
    PointsCollection& chain_;
    /// Stands in for the line of a step that has none.
    Ref<Object> unseenLine_;
    std::vector<Ref<Object>> earlierTicks_;
    int captives_ = 0;

    // Of the latest step.
    Ref<PointCollision> point_;
    Ref<DestroyObjs> done_;  ///< Shown when the player comes to it.
    Ref<Object> model_;      ///< A model whose destruction ticks its line.
    bool ticksItself_ = false;
};

}  // namespace bw
