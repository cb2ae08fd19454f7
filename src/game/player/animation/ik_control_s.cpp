/*
 * While ikActive is set, gives full weight to the gaze and to each hand that has a target object;
 * where a target is missing, that part is left to the animation.
 */
#include "game/player/animation/ik_control_s.h"

#include "engine/animation/animation_controller.h"
#include "game/common/hand_goals.h"

namespace bw {

void IKControlS::OnStart() {
    Instance = this;
    animator = Get<AnimationController>();
}

void IKControlS::OnIkPass(int /*layer*/) {
    if (!animator || !ikActive) return;  // Every pass begins with all weights at 0.
    IkGoals& ik = animator->ik;
    if (lookObj) {
        ik.look.weight = 1;
        ik.look.point = lookObj->position();
    }
    if (rightHandObj) PutHandOn(ik.rightHand, *rightHandObj, 1);
    if (leftHandObj) PutHandOn(ik.leftHand, *leftHandObj, 1);
}

}  // namespace bw
