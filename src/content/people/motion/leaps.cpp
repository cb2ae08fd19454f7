/*
 * Builds the clips for falling, vaulting, climbing, diving, lying and getting up. Clips that
 * follow one another meet in a shared posture: DiveTakeOff ends in the Flying posture where
 * DiveFlight starts and ends and where DiveLanding begins. Vault, Climb, GetUp and DiveLanding all
 * finish in the ready stance. The hips stay near the origin throughout, so the postures do not
 * carry the body over a wall or along a dive; hands on an obstacle move past the body instead.
 */
#include "content/people/motion/actions.h"
#include "content/people/motion/stances.h"

namespace bw {
namespace {

/// Knees bent under the weight of a landing, or before a spring.
Posture Braced(Hold hold, float depth) {
    // One depth drives the whole crouch: 0.1 puts the hips at 0.845 with a pitch of 8 and a lean
    // of 13, while 0.32 gives 0.625, 25.6 and 41.6. The hips sit back a little to balance the
    // lean.
    return Carrying(Standing(hold, Carry::Ready).Hips({0, 0.945f - depth, -0.04f}, {depth * 80, 0, 0}),
                    Carry::Ready, {depth * 130, 0});
}

/// The gun held out of the way in the right hand alone.
Posture GunAside(const Posture& posture) {
    // Sets only the right arm, so callers place the left one themselves afterwards.
    return posture.Arm(kRightSide, 25, 85, 42);
}

// `kick` drives the legs apart: at 7 the right thigh goes from 4 to 11 and its knee from 38 to 52,
// while the left thigh goes from -6 to -13.
Posture Flying(Hold hold, float kick) {
    return Prone(hold, {0, 0.5f, -0.15f}, 78)
        .Leg(kRightSide, 4 + kick, 38 + kick * 2, 7, 45)
        .Leg(kLeftSide, -6 - kick, 14, 5, 45);
}

/// Up on the hands and one knee from lying face down, the gun kept in the right hand.
Posture PushingUp(Hold hold) {
    // The left hand bears on the ground at 0.04, while the right stays up at 0.22 to keep the gun
    // clear of it.
    return Prone(hold, {0, 0.42f, -0.25f}, 72)
        .Trunk({2, 0, 0})
        .Gaze({25, 0, 0})
        .Plant(kRightSide, {0.14f, -0.72f}, 10, 72)
        .Plant(kLeftSide, {-0.2f, -0.5f}, -10, 60)
        .Grip(kRightSide, {0.26f, 0.22f, 0.36f}, {-8, -15, 0})
        .Grip(kLeftSide, {-0.24f, 0.04f, 0.28f}, {10, 0, -85})
        .Elbow(kRightSide, {1, -1, 0})
        .Elbow(kLeftSide, {1, -1, 0});
}

}  // namespace

Performance Perform::Fall(Hold hold) {
    // `swing` moves the legs in opposition: at 1 the right thigh is at 40 and the left at 10, at
    // -1 they are at 16 and 34.
    const auto flailing = [&](float swing) {
        const Posture legs = Posture(hold)
                                 .Hips({0, 0.98f, 0}, {6, 0, 0})
                                 .Leg(kRightSide, 28 + 12 * swing, 52 + 12 * swing, 8)
                                 .Leg(kLeftSide, 22 - 12 * swing, 48 - 12 * swing, 8);
        return GunAside(legs.Gaze({22, 0, 0})).Arm(kLeftSide, 20 + 14 * swing, 40, 68 + 8 * swing);
    };
    // Half a cycle each way, with equal first and last keys so that the loop has no seam.
    return Through({{0, flailing(1)}, {0.4f, flailing(-1)}, {0.8f, flailing(1)}}, Ending::Loop);
}

Performance Perform::Vault(Hold hold) {
    // The left hand already reaches forward to the top of the obstacle, and the right leg leads.
    const Posture springing =
        GunAside(Posture(hold).Hips({0, 0.9f, 0}, {24, 0, 0}).Trunk({12, 0, 0}).Gaze({15, 0, 0}))
            .Leg(kRightSide, 95, 105)
            .Leg(kLeftSide, 5, 30)
            .Grip(kLeftSide, {-0.22f, 0.92f, 0.55f}, {10, 15, 10});
    // `legs` is the bend of the right knee, and the left bends 35 more. `hand` is where the left
    // hand rests along the way: it goes from 0.22 ahead to 0.12 behind, as the body passes over a
    // hand that stays put.
    const auto over = [&](float legs, float hand) {
        return GunAside(
                   Posture(hold).Hips({0.08f, 0.84f, 0}, {-8, 10, 42}).Trunk({26, -8, -6}).Gaze({12, 0, 10}))
            .Leg(kRightSide, 78, legs, 12)
            .Leg(kLeftSide, 88, legs + 35, -10)
            .Grip(kLeftSide, {-0.36f, 0.64f, hand}, {50, 0, -60})
            .Elbow(kLeftSide, {1, 0, -1});
    };
    const Posture dropping =
        GunAside(Posture(hold).Hips({0.02f, 0.93f, 0}, {0, 5, 10}).Trunk({14, 0, -6}).Gaze({14, 0, 0}))
            .Leg(kRightSide, 32, 28, 6, 5)
            .Leg(kLeftSide, 30, 75)
            .Arm(kLeftSide, -25, 30, 40);
    // The landing sinks by 0.24, deeper than the 0.1 before the spring, to take up the weight.
    return Through({{0, Braced(hold, 0.1f)},
                    {0.11f, springing},
                    {0.24f, over(70, 0.22f)},
                    {0.36f, over(35, -0.12f)},
                    {0.5f, dropping},
                    {0.64f, Braced(hold, 0.24f)},
                    {0.95f, Standing(hold, Carry::Ready)}});
}

Performance Perform::Climb(Hold hold) {
    // The lean is shared equally between hips and trunk. The gaze is 25 above the lean, so the
    // eyes start up at the ledge and end 27 down when the lean is 52.
    const auto hauling = [&](float lean, float ledge, float knee) {
        Posture posture = Posture(hold).Hips({0, 0.95f, -0.04f}, {lean / 2, 0, 0}).Trunk({lean / 2, 0, 0});
        posture = posture.Gaze({lean - 25, 0, 0}).Leg(kRightSide, knee, knee + 15, 12).Leg(kLeftSide, 18, 30);
        for (const float side : kBothSides) {
            posture = posture.Grip(side, {0.27f * side, ledge, 0.34f}, {-10, 0, 80 * side})
                          .Elbow(side, {1, -0.3f, -0.6f});
        }
        return posture;
    };
    // The hands sink from 1.9 to 0.85 while the hips stay at 0.95. This shows the rise of the body
    // against a ledge that does not move, so the heights have to match how fast the figure is
    // lifted.
    return Through({{0, Braced(hold, 0.12f)},
                    {0.2f, hauling(0, 1.9f, 25)},
                    {0.45f, hauling(20, 1.35f, 75)},
                    {0.68f, hauling(52, 0.85f, 125)},
                    {0.92f, Braced(hold, 0.32f)},
                    {1.25f, Standing(hold, Carry::Ready)}});
}

Performance Perform::DiveTakeOff(Hold hold) {
    // The hips are well ahead of both feet and the heels are up, so the body is already toppling
    // into the dive.
    const Posture pushing = Posture(hold)
                                .Hips({0, 0.76f, 0.18f}, {48, 0, 0})
                                .Plant(kLeftSide, {-0.14f, -0.1f}, -4, 40)
                                .Plant(kRightSide, {0.16f, -0.3f}, 10, 60);
    // kDiveLiftOffTime must stay between 0.11 and 0.4, or the keys are no longer in order.
    return Through({{0, Standing(hold, Carry::Ready)},
                    {0.11f, Braced(hold, 0.24f)},
                    {kDiveLiftOffTime, Carrying(pushing, Carry::Ready, {42, 0})},
                    {0.4f, Flying(hold, 0)}});
}

Performance Perform::DiveFlight(Hold hold) {
    // The kick is 0 at both ends, which closes the loop and also matches the take-off and the
    // landing.
    return Through({{0, Flying(hold, 0)}, {0.5f, Flying(hold, 7)}, {1, Flying(hold, 0)}}, Ending::Loop);
}

Performance Perform::Lying(Hold hold) {
    return Breathing(Prone(hold));
}

Performance Perform::GetUp(Hold hold) {
    // The third key is a kneeling stance raised by 0.1 and bent forward, halfway to standing.
    return Through({{0, Prone(hold)},
                    {0.28f, PushingUp(hold)},
                    {0.56f, Kneeling(hold, Carry::Ready).Sway({0, 0.1f, 0.05f}).Bend({14, 0, 0})},
                    {0.95f, Standing(hold, Carry::Ready)}});
}

Performance Perform::DiveLanding(Hold hold) {
    // The hips drop from 0.5 to 0.2 in 0.12 seconds and then settle flat. From there the keys are
    // those of GetUp at a quicker pace, so a change to one rise probably belongs in both.
    return Through({{0, Flying(hold, 0)},
                    {0.12f, Prone(hold, {0, 0.2f, -0.18f}, 80)},
                    {0.3f, Prone(hold)},
                    {0.5f, PushingUp(hold)},
                    {0.72f, Kneeling(hold, Carry::Ready).Sway({0, 0.1f, 0.05f}).Bend({14, 0, 0})},
                    {1, Standing(hold, Carry::Ready)}});
}

}  // namespace bw
