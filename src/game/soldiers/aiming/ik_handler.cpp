/*
 * Eases a soldier's look and hand weights and his aim point in Tick, then hands them to the
 * animator in OnIkPass. The order inside Tick matters: the look weight is settled before the right
 * hand, which follows it. Weapon goals are set from outside and may be missing, so each is tested
 * before use.
 */
#include "game/soldiers/aiming/ik_handler.h"

#include "engine/animation/animation_controller.h"
#include "engine/navigation/path_agent.h"
#include "engine/scene/clock.h"
#include "game/common/hand_goals.h"
#include "game/soldiers/behaviours/common_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/senses/seen_by_camera.h"

namespace bw::AI {
namespace {

constexpr float kWidestAim = 120;
constexpr float kRaiseRate = 5;
constexpr float kLowerRate = 30;
constexpr float kFollowRate = 37;
constexpr float kPriorityRange = 20;

// Closes a share of the remaining gap each step, so the value slows as it nears the goal. With a
// frame of 0.02 seconds, rate 30 closes 0.6 of the gap and rate 5 closes 0.1.
template <class T>
void Approach(T& value, T goal, float rate) {
    value = Lerp(value, goal, Clock::FrameTime() * rate);
}

void BendElbow(HandGoal& hand, Ref<Object> hint, float weight) {
    if (!hint) return;
    hand.elbow = hint->position();
    hand.elbowWeight = weight;
}

}  // namespace

void IKHandler::Init() {
    aimHelperRS = Object::Make("Right Shoulder Aim Helper");
    lh_helper = Object::Make("lh_helper");
    anim = Get<AnimationController>();
    states = Get<CharacterStats>();
    enAI = Get<EnemyAI>();
    agent = Get<PathAgent>();
    commonBehavior = Get<CommonBehavior>();
}

void IKHandler::OnDestroyed() {
    Destroy(aimHelperRS);
    Destroy(lh_helper);
}

void IKHandler::Tick() {
    // The step that first reads the flag still runs to its end and eases the weights toward 0
    // once. From the next step Tick stops here, and the weights and the aim point stay frozen
    // until disableIK is cleared.
    if (!anim->enabled() || disableIK) return;
    disableIK = anim->Flag("DisableIK");
    HandleShoulders();
    AimWeight();
    HandleRightHandIKWeight();
    HandleLeftHandIKWeight();
    HandleShoulderRotation();
}

void IKHandler::HandleShoulders() {
    if (!rightShoulder) rightShoulder = anim->bone(BoneRole::RightShoulder);
    if (rightShoulder && weaponHolder) weaponHolder->SetPosition(rightShoulder->position());
}

// He must stand still on the mesh, and the angle is measured to the smoothed aim point, not to
// lookPosition. After a sudden change of target the answer therefore lags a little.
bool IKHandler::CanAim() const {
    return states->aim && !states->reloading && agent && agent->onMesh() && agent->stopped() &&
           Angle(object().forward(), aimHelperRS->position() - object().position()) < kWidestAim;
}

void IKHandler::AimWeight() {
    targetWeight = CanAim() && !disableIK ? 1 : 0;
    // The rate hangs on the aim flag, not on the direction of change. A soldier who reloads while
    // still aiming loses the weight at the slow rate.
    Approach(lookWeight, targetWeight, states->aim ? kRaiseRate : kLowerRate);
}

void IKHandler::HandleRightHandIKWeight() {
    Approach(rightHandIkWeight, disableRH || disableIK ? 0 : lookWeight, kFollowRate);
}

void IKHandler::HandleLeftHandIKWeight() {
    // Only the left hand tests for reloading here; the right one lets go through the look weight,
    // which CanAim drives to 0.
    const bool letsGo = LHIK_dis_notAiming || disableLH || disableIK || states->reloading;
    if (leftHandIkTarget) lh_helper->SetPosition(leftHandIkTarget->position());
    Approach(leftHandIKweight, letsGo ? 0.0f : 1.0f, kFollowRate);
}

void IKHandler::HandleShoulderRotation() {
    UpdatePriority();
    Vec3 aimPoint = aimHelperRS->position();
    Approach(aimPoint, states->lookPosition, kFollowRate);
    aimHelperRS->SetPosition(aimPoint);

    if (weaponHolder) weaponHolder->Face(aimPoint);
    if (!rightHandIkTarget) return;
    // The parent turns first because turning it also moves and turns the target; the target then
    // faces the point from its final place.
    rightHandIkTarget->parent()->Face(aimPoint);
    rightHandIkTarget->Face(aimPoint);
}

bool IKHandler::IsOnScreen() const {
    return SeenByCamera && SeenByCamera->Visible;
}

void IKHandler::UpdatePriority() {
    if (!enAI || !enAI->enManager) return;
    // A soldier on screen with a target 15 away is urgent; at exactly 20, or with neither target
    // nor waypoints, he is not.
    const bool busy = enAI->target || (commonBehavior && !commonBehavior->waypoints.empty());
    const bool urgent = IsOnScreen() && busy && enAI->Dist < kPriorityRange;
    enAI->enManager->SetUrgent(*enAI, urgent);
    if (!urgent) EnemiesManager::RunUpdate = false;
}

void IKHandler::OnIkPass(int /*layer*/) {
    // Off screen the goals are not written, but Tick goes on easing the weights, so they are
    // current when he comes back into view.
    if (!anim || !IsOnScreen() || disableIK) return;
    IkGoals& ik = anim->ik;
    ik.look = {.point = overrideLookTarget ? overrideLookTarget->position() : states->lookPosition,
               .weight = lookWeight,
               .body = bodyWeight,
               .head = headWeight,
               .clamp = clampWeight};
    if (leftHandIkTarget) {
        PutHandOn(ik.leftHand, *leftHandIkTarget, leftHandIKweight);
        // Comes after PutHandOn so that the position recorded in Tick is the one that stands.
        ik.leftHand.position = lh_helper->position();
    }
    if (rightHandIkTarget) {
        PutHandOn(ik.rightHand, *rightHandIkTarget, rightHandIkWeight);
        if (rightHandIKRotation) ik.rightHand.rotation = rightHandIKRotation->rotation();
    }
    BendElbow(ik.rightHand, rightElbowTarget, rightHandIkWeight);
    BendElbow(ik.leftHand, leftElbowTarget, leftHandIKweight);
}

}  // namespace bw::AI
