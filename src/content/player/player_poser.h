#pragma once

#include "content/weapons/gun_models.h"
#include "engine/scene/object.h"

namespace bw {

class IK_ShoulderHandler;

/// What the player's rig adds to the rules so that they look right: it eases the gun between its lowered
/// and its aimed pose and kicks it at each shot, takes the camera out past the cover he leans from, and fits
/// the vault to the cover's height. It writes the graph's "Hold", "Raised", "CoverSide", "Vaulting" and
/// "Hacking".
class PlayerPoser final : public Component {
public:
    Ref<Object> cameraTarget;  ///< A child of the follow point.

private:
    void OnFrame() override;

    void PoseArms(Hold hold);
    void FollowCover();

    float raised_ = 0;
    float recoil_ = 0;
    int lastRounds_ = 0;
    const void* lastWeapon_ = nullptr;
    Ref<Object> lastPivot_;
};

/// Adds a weapon's holder, with the right arm's pivot as child 0 and the left's as child 1.
Object& AddArmHolder(Object& parent, std::string name, Ref<Object> rightShoulder, Ref<Object> leftShoulder);

}  // namespace bw
