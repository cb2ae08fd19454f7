#pragma once

#include "game/player/camera/follow_target.h"

namespace bw {

/// The play camera's rig: rig (yaw), pivot (pitch), `CamObj`. It turns with the look pad, unless automatic
/// aiming, a takedown or the tutorial has something for it to look at.
class FreeCameraLook final : public Pivot {
public:
    static inline Ref<FreeCameraLook> Instance;

    Ref<Object> CamObj;
    Ref<Object> Target;  ///< The point it follows.
    Vec3 CamPos;         ///< Its x shifts the camera sideways, once.
    /// Where automatic aiming puts the crosshair, from the origin of its target.
    Vec3 lockedOffset{-0.1f, 0.25f, 0};
    float moveSpeed = 5;
    float turnSpeed = 1.5f;      ///< Degrees for each unit of look input.
    float turnsmoothing = 0.1f;  ///< Seconds; 0 for none.
    float tiltMax = 75;          ///< Looking down.
    float tiltMin = 45;          ///< Looking up.
    int coverDirection = 0;

    float lookAngle = 0;  ///< Yaw; never wrapped in free look.
    float tiltAngle = 0;  ///< Pitch, -180..180.

    /// Turns at once toward a point.
    void CameraLook(Vec3 EnemyPosition);
    // Told of a dropped target and of the dialogue's next line; neither moves this rig.
    void DisableCam() {}
    void TutorialLevelTarget() {}

private:
    void OnCreate() override;
    void OnFrame() override;
    void Follow(float deltaTime) override;

    void Glide();
    /// Returns whether the tutorial's step has a soldier to look at.
    bool LookAtTutorialSoldier();
    void TurnRigToward(Vec3 point, float blend);
    void TiltPivotToward(Vec3 point, float blend);
    void HandleRotationMovement();
    Vec2 ReadLookInput() const;

    // Following happens in physics steps; in between, the rig glides from the last place but one to the last.
    Vec3 followedBefore_, followed_, shown_;
    double followedAt_ = -1;
    float smoothX = 0, smoothY = 0;
    float smoothXvelocity = 0, smoothYvelocity = 0;
};

}  // namespace bw
