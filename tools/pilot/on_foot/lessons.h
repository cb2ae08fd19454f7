#pragma once

#include <optional>
#include <string>

#include "pilot/skill.h"
#include "pilot/wayfinder.h"

namespace bw {

/// Follows a tutorial as a newcomer would: reads the instruction on the screen and does what it says,
/// pressing whatever a pointing hand shows. When the hand points at nothing yet, he goes where the
/// instruction sends him, or steps toward what the view shows, until the button comes.
class Lessons final : public Skill {
public:
    /// What an instruction asks of him.
    enum class Task { Walk, Look, Press, CreepBehind, TakeCover };

    bool Play(Hands& hands) override;

private:
    /// The instruction that is shown in full, if any.
    static std::optional<Task> Read();
    void Press(Hands& hands);
    /// Goes toward `place` until the pointed button can be pressed.
    void Approach(Hands& hands, Vec3 place);

    Wayfinder wayfinder_;
    std::string instruction_;
    double readAt_ = 0;
    double pressedAt_ = -kInfinity;
    int presses_ = 0;  ///< Under this instruction; with two hands he tries each in turn.
};

}  // namespace bw
