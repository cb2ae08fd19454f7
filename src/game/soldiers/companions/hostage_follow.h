#pragma once

#include "game/soldiers/companions/follower.h"

namespace bw {

/// A freed hostage, who follows from the moment this is enabled.
class HostageFollow final : public Follower {
public:
    /// He stays where he is, unless someone calls FollowPlayer.
    bool PlayerSoldier = false;

    /// One step of following, without clips and without dying.
    void FollowPlayer();

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace bw
