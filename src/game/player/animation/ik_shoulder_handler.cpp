/*
 * Keeps a pivot on its shoulder and places the hand and elbow targets between two stored poses.
 * IKHandlerHelper fills those poses from targets set by hand, for which debugMode keeps OnFrame
 * from moving them back.
 */
#include "game/player/animation/ik_shoulder_handler.h"

namespace bw {

void IK_ShoulderHandler::OnStart() {
    HandTarget->SetPosition(ikPositions.handTargetPos2);
    ElbowTarget->SetPosition(ikPositions.elbowTargetPos1);
}

void IK_ShoulderHandler::OnFrame() {
    object().SetPosition(shoulderToTrack->position());
    if (debugMode) return;
    HandTarget->SetLocalPosition(
        MoveToward(ikPositions.handTargetPos1, ikPositions.handTargetPos2, lerpRate));
    HandTarget->SetLocalEuler(ikPositions.handTargetRot1);
    ElbowTarget->SetLocalPosition(
        MoveToward(ikPositions.elbowTargetPos1, ikPositions.elbowTargetPos2, lerpRate));
}

void IKHandlerHelper::OnFrame() {
    // Reading the request also clears it, so one request stores one slot.
    if (!std::exchange(storePosition, false)) return;
    IK_ShoulderHandler& pivot = *Get<IK_ShoulderHandler>();
    IK_ShoulderHandler::IKPositions& slots = pivot.ikPositions;
    // The elbow has no rotation slot, so rot1 counts only for the hand, where it takes precedence
    // over pos1.
    if (!Hand) {
        (pos1 ? slots.elbowTargetPos1 : slots.elbowTargetPos2) = pivot.ElbowTarget->localPosition();
    } else if (rot1) {
        slots.handTargetRot1 = pivot.HandTarget->localEuler();
    } else {
        (pos1 ? slots.handTargetPos1 : slots.handTargetPos2) = pivot.HandTarget->localPosition();
    }
}

}  // namespace bw
