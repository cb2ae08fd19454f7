#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// Automatic aiming: a trigger that the controls switch on for a dive. It picks an enemy in view, marks
/// him and publishes him as `AutoTargetObj`. Its parent's forward is the view direction.
class PlayerAutoTargetSight final : public Component {
public:
    static inline Ref<PlayerAutoTargetSight> Instance;

    Ref<CharacterStats> charStats;  ///< The player's record.
    float viewAngleLimit = 100;
    LayerMask excludeLayers;  ///< Despite its name, the layers that the sight ray can hit.
    Ref<Object> TargetCursor;
    Ref<Object> CursorObj;  ///< The normal crosshair.

    std::vector<Ref<CharacterStats>> trackingTargets;
    Ref<Object> target;         ///< The candidate being tested or held.
    Ref<Object> AutoTargetObj;  ///< Set only while he can be seen.
    Vec3 lastKnownPosition;

    /// `AutoTargetObj`, in a level that has automatic aiming.
    static Ref<Object> LockedTarget() { return Instance ? Instance->AutoTargetObj : nullptr; }

    /// Turns the camera onto the target, and drops him.
    void DisableAutoTarget();
    /// Forgets every candidate and the target.
    void Clear();
    void EnableCursor();
    void OutOfSight();
    /// One pass that moves entries nearer than the first toward the front.
    void SortingList();
    bool sightRaycasts();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PickTarget();
    void MarkTarget();
    void DropTarget();
};

}  // namespace bw
