/*
 * Builds the idle gestures and small reactions of a standing figure as postures keyed by time.
 * Each clip derives its keys from one or two stances, and all but Startle end on the posture they
 * began with, so they can be dropped into a stance without a jump. Typing loops, while the others
 * play through once. The gestures of the arms are left to the left hand, since the right one keeps
 * the weapon; only Typing uses both.
 */
#include "content/people/motion/actions.h"
#include "content/people/motion/stances.h"

namespace bw {
namespace {

/// Looks round to the right, with the shoulders following part of the way.
Posture Looking(const Posture& posture, float yaw, float pitch = 0) {
    // The trunk takes 45 percent of the yaw and Gaze then gets the whole of it: for -62 the
    // shoulders turn by -27.9. A negative yaw looks to the left.
    return posture.Bend({0, yaw * 0.45f, 0}).Gaze({pitch, yaw, 0});
}

// `across` slides the hand along the brow: 0.06 puts the wrist at -0.02 and -0.07 puts it at
// -0.15. The elbow's direction stays the same, so the arm does not flip during the wipe.
Posture AtBrow(const Posture& posture, float across) {
    return posture.Elbow(kLeftSide, {1, -0.6f, 0.4f}).Wrist(kLeftSide, {across - 0.08f, 0.38f, 0.17f});
}

}  // namespace

Performance Perform::Flinch(Hold hold) {
    const Posture ready = Standing(hold, Carry::Ready);
    // The head is turned against the trunk on every axis, so it lags behind the jerk of the body.
    const Posture struck = ready.Sway({0, -0.02f, -0.05f}).Bend({-11, 14, 5}).Head({14, -10, -8});
    // The blow lands within 0.07 seconds, then the trunk swings past upright to 9 forward before
    // it settles.
    return Through({{0, ready},
                    {0.07f, struck},
                    {0.22f, ready.Sway({0, -0.04f, -0.03f}).Bend({9, 4, 0})},
                    {0.5f, ready}});
}

Performance Perform::Typing(Hold hold) {
    const Posture stooped = Standing(hold, Carry::Ready).Trunk({17, 0, 0}).Gaze({24, 0, 0});
    // `pressing` is compared exactly with the side, so it must be 1 or -1: the hand on that side
    // drops to 1.1 while the other waits at 1.15. `across` moves both hands along the keys. The
    // captures by reference are fine because the lambda is only called while the keys are being
    // built.
    const auto keys = [&](float pressing, float across) {
        Posture posture = stooped;
        for (const float side : kBothSides) {
            const Vec3 place{0.13f * side + across, side == pressing ? 1.1f : 1.15f, 0.46f};
            posture = posture.Grip(side, place, {8, -10 * side, 75 * side}).Elbow(side, {0.7f, -0.6f, -0.6f});
        }
        // A long gun hangs from the right hand while the left one types.
        return IsTwoHanded(hold) ? posture.Arm(kRightSide, 8, 38, 16) : posture;
    };
    // The first and last keys are equal, so the loop closes without a jump. The uneven gaps and
    // shifts keep the typing from looking mechanical.
    return Through({{0, keys(1, 0)},
                    {0.14f, keys(-1, 0.02f)},
                    {0.28f, keys(1, 0.03f)},
                    {0.44f, keys(-1, -0.03f)},
                    {0.58f, keys(1, -0.02f)},
                    {0.74f, keys(-1, 0.01f)},
                    {0.9f, keys(1, 0)}},
                   Ending::Loop);
}

Performance Perform::Search(Hold hold) {
    const Posture rest = Standing(hold, Carry::Relaxed);
    const Posture wary = Carrying(rest.Sway(kUp * -0.03f), Carry::Ready, {8, 0});
    // The look creeps on from -62 to -72, sweeps over to 58 in 0.9 seconds, then creeps to 70. The
    // hips sway toward the side being looked at.
    return Through({{0, rest},
                    {0.7f, Looking(wary, -62).Sway(kRight * -0.04f)},
                    {1.4f, Looking(wary, -72, 6).Sway(kRight * -0.05f)},
                    {2.3f, Looking(wary, 58).Sway(kRight * 0.02f)},
                    {3, Looking(wary, 70, -5).Sway(kRight * 0.03f)},
                    {3.8f, rest}});
}

Performance Perform::Signal(Hold hold) {
    const Posture rest = Standing(hold, Carry::Relaxed);
    const Posture up = Looking(rest, -40).Arm(kLeftSide, 135, 65, 22);
    // The empty Gaze keeps the eyes level and straight ahead although the trunk is bent and
    // turned.
    const Posture pointing = rest.Bend({5, 10, 0}).Gaze({}).Arm(kLeftSide, 98, 8, 14);
    // The arm passes through a folded posture on its way up. The same posture at 1.5 and 2 holds
    // the second pointing for half a second.
    return Through({{0, rest},
                    {0.25f, rest.Arm(kLeftSide, 50, 70, 18)},
                    {0.55f, up},
                    {0.85f, pointing},
                    {1.2f, up},
                    {1.5f, pointing},
                    {2, pointing},
                    {2.6f, rest}});
}

Performance Perform::Talk(Hold hold) {
    const Posture rest = Standing(hold, Carry::Relaxed);
    // The head rolls by half the nod, so a nod of 8 tilts it by 4. The Nudge turns the left hand
    // without moving it.
    const auto saying = [&](float nod, float forward, float out) {
        return rest.Gaze({nod, -10, nod / 2})
            .Arm(kLeftSide, forward, 85, out)
            .Nudge(kLeftSide, {}, {0, -15, 55});
    };
    // The nods alternate in sign, and the arm comes forward on the negative ones and drops on the
    // positive ones.
    return Through({{0, rest},
                    {0.5f, saying(-4, 18, 22)},
                    {0.85f, saying(7, 4, 14)},
                    {1.25f, saying(-3, 26, 30)},
                    {1.6f, saying(8, 6, 12)},
                    {2.1f, saying(-6, 14, 36).Bend({-3, -6, 0})},
                    {2.8f, rest}});
}

Performance Perform::WipeBrow(Hold hold) {
    const Posture rest = Standing(hold, Carry::Relaxed), bowed = rest.Head({12, 0, 0});
    // The hand wipes toward the left while the head turns 14 the other way, which lengthens the
    // stroke.
    return Through({{0, rest},
                    {0.35f, bowed.Arm(kLeftSide, 45, 95)},
                    {0.7f, AtBrow(bowed, 0.06f)},
                    {1.25f, AtBrow(bowed.Head({4, 14, 0}), -0.07f)},
                    {1.6f, rest.Arm(kLeftSide, 20, 60, 28)},
                    {2.2f, rest}});
}

Performance Perform::Stretch(Hold hold) {
    const Posture rest = Standing(hold, Carry::Relaxed);
    // The elbow points up here, unlike in AtBrow, because the hand goes behind the head.
    const Posture arched = rest.Sway({0, 0, 0.04f})
                               .Bend({-13, 0, -6})
                               .Head({-16, 0, 0})
                               .Elbow(kLeftSide, {1, 0.5f, 0.3f})
                               .Wrist(kLeftSide, {-0.17f, 0.43f, -0.07f});
    // The bend added at 1.8 deepens the arch during the hold. The head then rolls to one side and
    // the other on the way back.
    return Through({{0, rest},
                    {0.5f, rest.Arm(kLeftSide, 65, 115, 25)},
                    {1.1f, arched},
                    {1.8f, arched.Bend({-3, 0, -6})},
                    {2.4f, rest.Head({8, 0, 16}).Arm(kLeftSide, 35, 85, 30)},
                    {2.8f, rest.Head({8, 0, -14})},
                    {3.3f, rest}});
}

Performance Perform::Startle(Hold hold) {
    const Posture rest = Standing(hold, Carry::Relaxed), ready = Standing(hold, Carry::Ready);
    const Posture jolted = Carrying(rest.Sway({0, -0.02f, -0.05f}), Carry::Raised, {-8, 0});
    // The clip goes from the relaxed stance to the ready one, so whatever follows should start
    // from Ready. The crouch eases from 0.09 to 0.06 to nothing while the look goes left, then
    // right.
    return Through({{0, rest},
                    {0.14f, jolted.Foot(kRightSide, {0.15f, 0.15f, -0.06f}, {15, 18, 0})},
                    {0.32f, Looking(ready.Sway(kUp * -0.09f), -28)},
                    {0.62f, Looking(ready.Sway(kUp * -0.06f), 26)},
                    {0.95f, ready}});
}

}  // namespace bw
