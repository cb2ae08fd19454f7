#pragma once

#include <optional>
#include <vector>

#include "engine/animation/parameter_name.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace bw {

class AnimationController;
class Drawable;
class FPSPlayer;
class FPSRigidBodyWalker;
class WeaponBehavior;

/// What the full-body model carries for one slot of the inventory. All of it is optional.
struct MultiDimensionalWeapons {
    Ref<Object> weaponObject;      ///< In the right hand.
    Ref<Object> weaponObject2;     ///< In the left.
    Ref<Object> weaponObjectBack;  ///< On the back, while it is owned and put away.
    Ref<Drawable> muzzleFlashRenderer;
    Ref<Object> muzzleSmokePos, shellEjectPos;
};

class ThirdPersonWeapons final : public Component {
public:
    std::vector<MultiDimensionalWeapons> thirdPersonWeaponModels;  ///< By slot.
};

/// The whole figure of the first-person player: seen from behind in the outside view, and as a copy without
/// head and arms when he looks down. Its AnimationController and its ThirdPersonWeapons lie below it.
class PlayerCharacter final : public Component {
public:
    /// The values of the parameter "MoveState".
    enum MoveState { Upright, Sprinting, Crouched, Airborne, Swimming, SwimmingArmed, Prone, Dead };
    /// The values of the parameter "ArmsState".
    enum ArmsState { Relaxed, Aiming, Firing, Reloading, Switching, Blocking };
    /// The values of the parameter "MoveDir".
    enum MoveDir { Still, Forward, Left, Right, Backward };
    static constexpr int kTorsoLayer = 1;

    Template fpBodyTemplate;  ///< The same figure, with a controller of its own and no weapons.
    Ref<Object> fpBodyObj;
    bool displayVisibleBody = true;
    std::optional<Material> alternateBodyMaterial;
    bool fpTorsoAlwaysAims = false;
    Vec3 weaponModelParentAngles{355.03f, 276.66f, 269.42f};
    Vec3 weaponModelParentPosition;

    float slerpSpeed = 14;
    float modelForward = -0.3f, modelForwardSprint = -0.45f;  ///< Of the copy, so that the view is before it.
    float proneTransitionLength = 0.7f, switchDuration = 0.3f;
    float reloadDurationPistol = 1, reloadDurationShotgun = 1, reloadDurationRifle = 2.25f;
    float fireUpTime = 2, fireShotTime = 0.12f, fireDelay = 1;
    /// The share of the view's pitch that goes to each angle of the spine, and (those with a 2) of the chest.
    Vec3 mLookAng{-0.4f, 0, 0}, mLookAng2{-0.6f, 0, 0};
    Vec3 mLookAngProne{-0.1f, 0, 0}, mLookAngProne2{-0.3f, 0, 0};
    Vec3 mLookAngBow{-0.4f, 0, 0}, mLookAngBow2{-0.6f, 0, 0};
    float angOffset = 0;  ///< Degrees by which the clips' aim misses straight ahead.
    float headRotation = 0.7f, headRotationCrouch = 0.4f;

    MoveState moveState = Upright;
    float tpswitchTime = -8;  ///< When the view last came back into his head.

    PlayerCharacter();

    /// Shows the model of the weapon in hand.
    void SelectCurrentWeapon();
    /// Drops any shot or reload that the arms are showing.
    void ResetArms();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // player_character.cpp
    void MakeFirstPersonBody();
    void HangWeapons();
    void Follow();
    void ShowForView();
    void SetOnBoth(ParameterName name, float value) const;
    WeaponBehavior& weapon() const;

    // player_character_pose.cpp
    void PoseLegs();
    MoveDir ChooseMoveDir() const;
    MoveState ChooseMoveState();
    void TrackWeapon();
    ArmsState ChooseArms() const;
    void PoseArms();
    void BendToView(bool aims);

    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<AnimationController> anim, fpBodyAnim;
    Ref<ThirdPersonWeapons> weaponModels;
    Ref<Object> headBone, chestBone, spineBone;
    std::vector<Ref<Drawable>> meshes_;

    std::optional<bool> tpModeState;
    int lastWeapon = -1;
    float modelForwardAmt = 0, forwardSpeedAmt = 0;
    float turnLag_ = 0;  ///< Degrees that the figure has yet to turn.
    bool proneState = false, proneTransition = false;
    float proneTime_ = -8;
    float fireTime = -16, lastShot_ = -16;
    float reloadStartTime = -32, reloadDurationAmt = 0;
    bool reloading_ = false, rotateHead = false;
    Vec3 spineAngles, chestAngles, spineAnglesAmt, chestAnglesAmt;
};

}  // namespace bw
