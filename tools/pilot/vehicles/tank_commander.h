#pragma once

#include "engine/scene/object.h"
#include "pilot/skill.h"
#include "pilot/wayfinder.h"

namespace bw {

/// Fights in the player's tank: swings the view onto the nearest enemy tank, fires once the barrel points at
/// it, and keeps beyond the range at which the enemy fights back, driving up or backing off as needed. One
/// that it cannot see it drives round to, however near, and where the hull sticks on something it backs out.
/// A depot that its shells do not reach from where it stands it drives on toward.
class TankCommander final : public Skill {
public:
    bool Play(Hands& hands) override;

private:
    void Drive(Hands& hands, Vec3 goal, bool backOff);
    /// Whether the tank has stood still while it meant to go on.
    bool Stuck();
    /// Whether the shells that he has fired at `mark` from where he stands have all done it no harm.
    bool FallingShort(Object& mark);

    Wayfinder wayfinder_;
    Vec3 anchor_;  ///< Where it was when it last got anywhere.
    float anchoredAt_ = 0;
    float unstickUntil_ = -kInfinity;
    float unstickPush_ = -1;  ///< Back out, or forward again if it stuck backing.
    float lastPush_ = 1;
    Ref<Object> shotAt_;
    Vec3 shotsFrom_;
    int shotsHere_ = 0;
};

}  // namespace bw
