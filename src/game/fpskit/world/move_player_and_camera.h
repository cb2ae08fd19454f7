#pragma once

#include "engine/scene/object.h"

namespace bw {

class CameraControl;
class FPSPlayer;

/// A tool for staging scenes with the first-person rig. Insert moves the player to `movePos`, Delete sends
/// the main camera to the cinema camera's place and back, and End brings it back and moves him.
class MovePlayerAndCamera final : public Component {
public:
    static inline Ref<MovePlayerAndCamera> Instance;

    Ref<Object> CinemaCameraObj;
    Ref<Object> movePos;  ///< On the ground.
    float moveCamPitch = 0, moveCamYaw = 0;
    bool MovePlayer1 = false;  ///< Set it to have him moved once.
    bool toggleState = false;  ///< The camera is away from the rig.
    bool toggleGuiState = false;

    /// `position` is that of the middle of his body; `pitch` is positive up.
    void MovePlayer(Vec3 position, float pitch, float yaw);
    void ReleaseMainCamera();
    void ReleaseMainCameraAndMovePlayer();
    void ToggleCinemaCamera();
    void TogglePlayerCharacterVisibility();
    void ToggleGuiDisplay() { toggleGuiState = !toggleGuiState; }
    /// Leaves him standing, with his weapon at rest.
    void CancelPlayerActions();

private:
    void OnStart() override;
    void OnFrame() override;

    void MoveToPoint();

    Ref<CameraControl> CameraControlComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
};

}  // namespace bw
