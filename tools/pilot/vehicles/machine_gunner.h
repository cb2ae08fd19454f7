#pragma once

#include "pilot/skill.h"

namespace bw {

/// Mans a mounted gun: swings the view onto the nearest soldier it can hit, holds fire while the view is on
/// him, and lets the gun cool once it is nearly too hot.
class MachineGunner final : public Skill {
public:
    bool Play(Hands& hands) override;

private:
    bool cooling_ = false;
};

}  // namespace bw
