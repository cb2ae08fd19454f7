#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "pilot/rig/rig_crossing.h"
#include "pilot/skill.h"
#include "pilot/wayfinder.h"

namespace bw {

class ExplosiveObject;

/// Plays the first-person rig: shoots the kit's hostile soldiers that it can see, by whichever part of them
/// shows, or the fuel drum that they stand by, and the drum by a tanker that the chain wants wrecked; takes
/// his other gun when a scatter-gun's mark is far off; reloads; and otherwise walks the navigation mesh to
/// the next point of the chain, stepping round mines, and where the mesh gives no way there, swims, climbs
/// and rides.
class RigFighter final : public Skill {
public:
    bool Play(Hands& hands) override;

private:
    struct Mark {
        Ref<Object> object;  ///< What the shot must strike within.
        Vec3 point;
    };

    /// Every so often: the soldiers, drums and mines of the level.
    void Survey();
    std::optional<Mark> ChooseMark() const;
    std::optional<Mark> DrumAmongFoes() const;
    std::optional<Mark> NearestFoe() const;
    /// A drum by the tanker that the chain wants wrecked.
    std::optional<Mark> DrumByTanker() const;
    /// Whether he may shoot the drum from where he is, and where.
    bool CanSetOff(const Object& drum, const ExplosiveObject& blast, Vec3 eye, Vec3& middle) const;
    void Engage(const Mark& mark);
    void Shoot(Hands& hands, const Mark& mark);
    /// Reloads an empty gun, or a part-empty one when nothing is to be shot; takes the next gun once the
    /// ammunition is gone. True while a reload is under way.
    void KeepLoaded(Hands& hands, bool fighting);
    /// Changes from a scatter-gun to his other gun when the mark is too far off for it.
    void SuitRange(Hands& hands, const Mark& mark);
    /// Slows time for a fight.
    void SlowTime(Hands& hands, bool fighting);
    void Travel(Hands& hands);
    void WalkTo(Hands& hands, Vec3 goal);
    /// The way to go, turned aside from the mines ahead.
    Vec3 StepRoundMines(Vec3 from, Vec3 way) const;

    Wayfinder wayfinder_;
    RigCrossing crossing_;
    float surveyedAt_ = -kInfinity;
    std::vector<Ref<Object>> foes_;
    std::vector<Ref<Object>> drums_;
    std::vector<Ref<Object>> mines_;

    Ref<Object> engaged_;
    float engagedAt_ = 0;
    Ref<Object> shunned_;  ///< He got nowhere with it, and leaves it for a while.
    float shunnedAt_ = -kInfinity;
    float markedAt_ = -kInfinity;  ///< When he last had something to shoot.
    int fireFrames_ = 0;
    float switchedAt_ = -kInfinity;
};

}  // namespace bw
