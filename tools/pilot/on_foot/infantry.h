#pragma once

#include "pilot/on_foot/targets.h"
#include "pilot/skill.h"
#include "pilot/wayfinder.h"

namespace bw {

/// Plays on foot: stands and shoots at whatever he can hit, and otherwise runs his errands.
class Infantry final : public Skill {
public:
    bool Play(Hands& hands) override;

private:
    struct Mark {
        const Target* target;
        Vec3 point;
    };

    std::optional<Mark> ChooseMark(const std::vector<Target>& targets) const;
    void Shoot(Hands& hands, const Mark& mark);
    void Travel(Hands& hands, Vec3 goal);
    void TendWeapon(Hands& hands, bool fighting);

    Ref<Object> engaged_;
    std::optional<Vec3> errand_;
    float errandChosenAt_ = -kInfinity;
    Wayfinder wayfinder_;
};

}  // namespace bw
