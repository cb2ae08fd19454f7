#pragma once

#include "engine/scene/object.h"

namespace bw {

class ClipPlayer;
class PathAgent;

/// What the dog and a freed hostage share: they keep behind the player, at his pace, and die with him.
/// Their clips are "Idled", "Walk", "Run" and "Death01".
class Follower : public Component {
public:
    Ref<Object> Player;
    Ref<Object> PlayerBack;  ///< A point behind him.
    float AgentrotSpeed = 5;

    Ref<PathAgent> agent;
    Ref<Object> Target;
    /// It hurries back at twice its speed, until it arrives.
    bool TargetToPlayer = false;

    float ReturnDistance() const;
    /// Whether it has arrived; also refreshes `distance`.
    bool pathComplete();
    void InstantlyTurn(Vec3 destination);
    void DisableObj();

protected:
    /// The agent stays off until the first step.
    void TakeAgent();
    /// Returns whether the player is dead, and then dies once.
    bool DieWithPlayer();
    void HeadForTarget();
    void Follow(bool arrived);
    void FadeTo(const char* clip);

    Ref<ClipPlayer> anim;
    float DefaultSpeed = 0;
    float DefaultStoppingDistance = 0;
    float distance = 0;

private:
    void OnStart() override { object().SetParent(nullptr); }

    bool OnlyOnceDieAnimation = true;
};

}  // namespace bw
