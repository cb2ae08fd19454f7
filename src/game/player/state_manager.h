#pragma once

#include "engine/scene/object.h"

namespace bw {

class BezierCurve;
class CoverPositionPlayer;

/// The player's state record, read and written by input, movement, weapons, takedowns and soldiers.
/// It also takes him into cover and over it.
class StateManager final : public Component {
public:
    static inline Ref<StateManager> Instance;

    Ref<BezierCurve> vaultCurve;  ///< Not below the player: it stays behind while he follows it.
    Ref<BezierCurve> climbCurve;

    // Moving.
    bool canMove = false;  ///< The animation lets the body move and turn.
    bool Moving = false;   ///< The stick is pushed, outside cover.
    bool Run = false;
    bool crouching = false;
    float stance = 0;  ///< 0 crouched, 1 standing.

    // Diving.
    bool prepareToJump = false;  ///< A dive is asked for and has not begun.
    bool jumpOnce = false;       ///< The animation has been told so.
    bool OnGround = false;       ///< Despite its name: in the air, during a dive.
    bool layingdown = false;     ///< From the start of a dive until he stands again.
    bool GetingUp = false;

    // The weapon and the hands.
    bool Shoot = false;
    bool Aim = false;      ///< The weapon is raised.
    bool Aimming = false;  ///< He leans or rises out of cover.
    bool Reloading = false;
    bool ChangeWeapon = false;
    bool DisableIK = false;  ///< He is planting a bomb.
    bool ComputerHack = false;

    // Cover.
    bool inCover = false;
    bool crouchCover = false;  ///< The cover is a half one.
    Ref<CoverPositionPlayer> coverPos;
    float coverPercentage = 0;  ///< His place along its curve, 0..1.
    int coverDirection = 0;     ///< 1 after a move to the right, -1 to the left.
    bool canAim = false;
    bool aimAtSides = false;  ///< He stands at an open end and may lean out.
    float PlayerYPos = 0;     ///< The height he keeps while sliding.
    bool vaulting = false;

    void Init();
    void Run_Default_State();
    /// Sets `Run`, and the gait that the animation shows.
    void SetRunning(bool running);
    void Tick();
    void HandleStance();
    void HandleVault();

    void GetInCover(CoverPositionPlayer& cover);
    void Vault(bool climb);
    void VaultingComplete();

private:
    void PlayReloadOnce();
    BezierCurve& curve() const;
    Routine LerpToCoverPositionPercentage(Vec3 targetPos);

    bool ReloadOnce = true;
    bool climb = false;
    float percentage = 0;  ///< Along the vault's curve.
    bool VaultComplete = false;
};

}  // namespace bw
