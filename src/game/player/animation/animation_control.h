#pragma once

#include "engine/animation/animation_controller.h"
#include "engine/scene/object.h"

namespace bw {

class RigidBody;
class StateManager;

/// The layers of the player's animation graph.
namespace PlayerLayer {
inline constexpr int Body = 0;
inline constexpr int Action = 1;  ///< The upper body: reloading, changing weapons, typing.
inline constexpr int RifleFire = 2;
inline constexpr int SecondPistol = 3;
}  // namespace PlayerLayer

/// Feeds the player's animation from his state record, and flies his dives.
class AnimationControl final : public Component {
public:
    static inline Ref<AnimationControl> Instance;
    static inline Ref<Object> cam;

    Ref<AnimationController> anim;

    void Init();
    void FixedTick();
    void FindAngles();
    void JumpingLogic();
    /// The take-off cue of the dive's clip.
    void GoAirborne();
    /// Ends a dive's flight.
    void NormalPosition();

private:
    void Land();

    Ref<RigidBody> rigidBody;
    Ref<StateManager> State;
    Vec3 targetUpDistance;
    bool storeTargetUpDis = false;
    bool AddJumpForce = false;
    float airTimer = 0;
};

inline AnimationController& PlayerAnimation() {
    return *AnimationControl::Instance->anim;
}

}  // namespace bw
