#pragma once

#include "engine/animation/animation_controller.h"
#include "game/common/hand_goals.h"

namespace bw {

/// The triggers of the shop's soldier.
namespace PreviewPose {
inline constexpr const char* Rifle = "RifleIdled";
inline constexpr const char* Pistol = "PistolIdled";
inline constexpr const char* PistolRelaxed = "PistolIdledRelaxed";
}  // namespace PreviewPose

/// The shop's soldier, who keeps his left hand on the weapon he holds.
class WeaponSelectionIK final : public Component {
public:
    /// Where he puts himself in his parent's axes when he is created.
    static inline const Vec3 kLocalPosition{-265.73f, -826, -1427};
    static inline Ref<WeaponSelectionIK> Instance;

    Ref<AnimationController> anim;
    Ref<Object> leftHandIkTarget;
    bool StopAnim = false;  ///< Leaves the hand to the animation.

private:
    void OnCreate() override {
        StopAnim = false;
        Instance = this;
        anim = Get<AnimationController>();
        object().SetLocalPosition(kLocalPosition);
    }

    void OnIkPass(int /*layer*/) override {
        if (leftHandIkTarget && !StopAnim) PutHandOn(anim->ik.leftHand, *leftHandIkTarget, 1);
    }
};

}  // namespace bw
