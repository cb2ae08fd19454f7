#pragma once

#include <memory>
#include <vector>

#include "pilot/skill.h"

namespace bw {

/// A scripted player. In each frame the first of its skills that applies gets the hands.
class Pilot {
public:
    void Learn(std::unique_ptr<Skill> skill) { skills_.push_back(std::move(skill)); }
    /// Learns every way of playing a mission.
    void LearnToFight();

    /// Call it once before each frame.
    void Act();

private:
    Hands hands_;
    std::vector<std::unique_ptr<Skill>> skills_;
};

}  // namespace bw
