#pragma once

#include "engine/animation/clip_player.h"
#include "engine/navigation/path_agent.h"

namespace bw {

/// Plays a follower's "Walk" and "Run" at the rate at which his feet do not slide.
class MatchStride final : public Component {
public:
    /// The speeds that the two clips are made for.
    MatchStride(float walkSpeed, float runSpeed) : walkSpeed_(walkSpeed), runSpeed_(runSpeed) {}

private:
    static constexpr float kFastest = 2.2f;

    void OnFrame() override {
        const Ref<ClipPlayer> clips = Get<ClipPlayer>();
        if (!clips) return;
        const float pace = Length(Get<PathAgent>()->velocity());
        clips->SetSpeed("Walk", std::min(pace / walkSpeed_, kFastest));
        clips->SetSpeed("Run", std::min(pace / runSpeed_, kFastest));
    }

    float walkSpeed_;
    float runSpeed_;
};

}  // namespace bw
