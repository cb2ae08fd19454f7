#pragma once

#include <vector>

#include "pilot/on_foot/targets.h"
#include "pilot/skill.h"

namespace bw {

/// Mans a mounted gun: swings the view onto the nearest soldier, emplacement gunner or fuel tanker that it
/// can hit, holds fire while the view is on it, and lets the gun cool once it is nearly too hot.
class MachineGunner final : public Skill {
public:
    bool Play(Hands& hands) override;

private:
    bool cooling_ = false;
    std::vector<Target> gunners_;  ///< The emplacements' gunners, listed now and then.
    double gunnersListedAt_ = 0;
};

}  // namespace bw
