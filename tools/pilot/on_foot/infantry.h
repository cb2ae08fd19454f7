#pragma once

#include "pilot/on_foot/arsenal.h"
#include "pilot/on_foot/errands.h"
#include "pilot/skill.h"
#include "pilot/wayfinder.h"

namespace bw {

/// Plays on foot: gets clear of his bomb and sets it off, stands and shoots at whatever he can hit, and
/// otherwise runs his errands.
class Infantry final : public Skill {
public:
    bool Play(Hands& hands) override;

private:
    struct Mark {
        const Target* target;
        Vec3 point;
    };

    /// Every so often: what is too slow to look for in each frame.
    void Survey();
    std::vector<Target> Targets();
    /// The nearest target that he can hit, those that fight him counted nearer; with `fightersOnly`, only
    /// those.
    std::optional<Mark> ChooseMark(const std::vector<Target>& targets, bool fightersOnly) const;
    void Engage(Ref<Object> target);
    /// Notes each hit that he takes, and tells whether a person has been hit within kStillUnderFire.
    bool UnderFire();
    /// For a person under fire, the cover within reach that he runs to.
    static std::optional<Vec3> CoverWhenHit(bool underFire);
    void Shoot(Hands& hands, const Mark& mark);
    void Travel(Hands& hands, Vec3 goal);
    /// True while he is still running from it.
    bool SetOffBomb(Hands& hands);
    /// Keeps his eyes on the man he has sent the dog at, ready for him. True while the dog is at work.
    bool WatchTheDog(Hands& hands);

    Arsenal arsenal_;
    Errands errands_;
    Wayfinder wayfinder_;

    float surveyedAt_ = -kInfinity;
    std::vector<Target> fixtures_;
    std::optional<Vec3> errand_;
    std::optional<Vec3> shelter_;

    Ref<Object> engaged_;
    float engagedAt_ = 0;  ///< When he took it on; without one, when he last had one.
    float health_ = 1;
    float hitAt_ = -kInfinity;
    Ref<Object> shunned_;  ///< He got nowhere with it, and moves on for a while.
    float shunnedAt_ = 0;
};

}  // namespace bw
