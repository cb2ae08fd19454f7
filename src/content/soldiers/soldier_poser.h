#pragma once

#include "engine/scene/object.h"

namespace bw {

class AnimationController;
class CapsuleShape;
class CharacterStats;
class PathAgent;

/// Keeps a soldier's looks and hit zones true to what he does. His brain is stepped only now and then, so
/// what it writes to the animation lags; this reads his record and his real speed every frame.
class SoldierPoser final : public Component {
public:
    Ref<CapsuleShape> trunk;  ///< Ends at his neck, so that the head sticks out in every stance.
    float headroom = 0;       ///< How far above his neck the trunk reaches nonetheless.
    Ref<Object> neck;
    Ref<Object> chest;
    Ref<Object> lookPoint;  ///< Kept at the height of his chest.
    Ref<Object> back;       ///< Optional, and kept there too.
    Ref<Object> sight;
    Ref<Object> tracer;  ///< Kept on his target, also while no camera makes his arms aim.

private:
    void OnStart() override;
    void OnFrame() override;
    // His death disables this, and must take what does not fall with him out of the world.
    void OnEnabled() override { SwitchSensors(true); }
    void OnDisabled() override { SwitchSensors(false); }

    void PoseLegs();
    void PoseArms();
    void React();
    void FitHitZones();
    void SwitchSensors(bool on);
    bool IsSheltering() const;

    Ref<AnimationController> anim_;
    Ref<PathAgent> agent_;
    Ref<CharacterStats> record_;
    float pace_ = 0;
    float crouched_ = 0;
    float readiness_ = 0;  ///< 0 at ease, 1 ready, 2 aiming.
    Vec3 lastForward_;
    float lastHealth_ = 0;
    bool wasAlert_ = false;
    bool wasFiring_ = false;
    bool reloadDue_ = false;  ///< He reloads once he is down again after a burst from cover.
};

}  // namespace bw
