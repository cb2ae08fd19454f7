/*
 * Bends a figure's spine, head and arms toward goals, starting from whatever pose the bones
 * already have. Look turns the trunk and then lets the head make up the rest; Reach solves each
 * arm as a triangle of shoulder, elbow and wrist. Both change bones through Turn alone, which
 * notes the old local rotation in undo_ for Undo to put back. Undo belongs between one Solve and
 * the next.
 */
#include "engine/animation/detail/ik_rig.h"

namespace bw {
namespace {

constexpr float kClampedGazeDegrees = 70;
/// Over this last stretch before straight behind, the turn dies away, or it would flip from side to side.
constexpr float kBlindDegrees = 40;

}  // namespace

IkRig::IkRig(Object& figure, const Skeleton& skeleton) : figure_(figure) {
    for (const Bone& bone : skeleton.bones) {
        if (bone.role != BoneRole::None)
            bones_[static_cast<int>(bone.role)] = figure.FindDescendant(bone.name);
    }
    if (const int head = skeleton.IndexOf(BoneRole::Head); head >= 0) {
        // The direction in the head's own space that points forward at rest. The bone's axes need
        // not line up with the face, so Look turns this by the head's rotation to learn where it
        // faces.
        gazeInHead_ = Inverse(skeleton.RestInFigure(head).rotation) * kForward;
    }
}

void IkRig::Solve(const IkGoals& goals) {
    Look(goals.look);
    Reach({BoneRole::RightUpperArm, BoneRole::RightForearm, BoneRole::RightHand}, goals.rightHand);
    Reach({BoneRole::LeftUpperArm, BoneRole::LeftForearm, BoneRole::LeftHand}, goals.leftHand);
}

void IkRig::Undo() {
    // Newest first, so that a bone noted twice ends with the rotation it had before the first
    // turn.
    for (; !undo_.empty(); undo_.pop_back()) {
        if (const auto& [bone, rotation] = undo_.back(); bone) bone->SetLocalRotation(rotation);
    }
}

void IkRig::Look(const LookGoal& goal) {
    const Object* head = bone(BoneRole::Head).get();
    if (!head || goal.weight <= 0) return;
    const Vec3 ahead = figure_->forward();
    const float limit = Lerp(180, kClampedGazeDegrees, goal.clamp);
    // Called anew for each bend, because bending the spine moves the head. The head then turns
    // only by what is still lacking.
    const auto gaze = [&] { return TurnToward(ahead, goal.point - head->position(), limit); };
    const float weight = Saturate(goal.weight) *
                         Fraction(180, 180 - kBlindDegrees, Angle(ahead, goal.point - head->position()));

    Bend(BoneRole::Spine, BoneRole::Chest, Slerp(Quat{}, RotationBetween(ahead, gaze()), weight * goal.body));
    const Quat remainder = RotationBetween(head->rotation() * gazeInHead_, gaze());
    Bend(BoneRole::Neck, BoneRole::Head, Slerp(Quat{}, remainder, weight * goal.head));
}

void IkRig::Reach(const Arm& arm, const HandGoal& goal) {
    Object* upper = bone(arm.upper).get();
    Object* fore = bone(arm.fore).get();
    Object* hand = bone(arm.hand).get();
    if (!upper || !fore || !hand) return;

    const Vec3 shoulder = upper->position();
    // With a position weight of 0 this is the animated wrist, so an elbow hint can swing the arm
    // on its own.
    const Vec3 toWrist = Lerp(hand->position(), goal.position, goal.positionWeight) - shoulder;
    if ((goal.positionWeight > 0 || goal.elbowWeight > 0) && Normalized(toWrist) != Vec3{}) {
        const Vec3 toElbow = fore->position() - shoulder;
        const Vec3 axis = Normalized(toWrist);

        // The side the elbow sticks out to: as animated, back and down for a straight arm, or as hinted.
        constexpr float kSag = 0.01f;
        const Vec3 sag = (figure_->forward() + figure_->up()) * -kSag;
        const Vec3 animated = RotationBetween(hand->position() - shoulder, axis) * toElbow;
        Vec3 side = Across(animated + sag * Saturate(goal.positionWeight), axis);
        const float toHint = AngleAbout(side, Across(goal.elbow - shoulder, axis), axis);
        side = Normalized(AxisRotation(axis, toHint * Saturate(goal.elbowWeight)) * side);

        // The triangle of upper arm, forearm and reach.
        const float upperLength = Length(toElbow), foreLength = Distance(fore->position(), hand->position());
        // A goal too far away leaves the arm straight, and one too near folds it only as far as
        // its lengths allow.
        const float reach =
            Clamp(Length(toWrist), std::abs(upperLength - foreLength), upperLength + foreLength);
        // The cosine rule: with both bones 5 long and a reach of 8, the elbow lies 4 along the
        // axis and 3 out from it.
        const float along =
            (reach * reach + upperLength * upperLength - foreLength * foreLength) / (2 * reach);
        const float out = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));

        Turn(*upper, RotationBetween(toElbow, axis * along + side * out));
        // Turning the upper arm has carried the elbow and wrist along, so their positions are read
        // again.
        Turn(*fore, RotationBetween(hand->position() - fore->position(),
                                    shoulder + axis * reach - fore->position()));
    }
    if (goal.rotationWeight > 0) {
        Turn(*hand, Slerp(hand->rotation(), goal.rotation, goal.rotationWeight) * Inverse(hand->rotation()));
    }
}

void IkRig::Bend(BoneRole lower, BoneRole upper, Quat turn) {
    // The lower bone carries the upper, so a turn of 40 degrees is 20 for each and 40 at the upper
    // one.
    const Quat share = bone(lower) && bone(upper) ? Slerp(Quat{}, turn, 0.5f) : turn;
    for (const BoneRole role : {lower, upper}) {
        if (const Ref<Object> bent = bone(role)) Turn(*bent, share);
    }
}

void IkRig::Turn(Object& bone, Quat turn) {
    undo_.emplace_back(bone, bone.localRotation());
    bone.SetRotation(turn * bone.rotation());
}

}  // namespace bw
