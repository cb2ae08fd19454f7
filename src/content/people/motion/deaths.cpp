/*
 * Builds the death animations, each a list of postures keyed by time that Through turns into a
 * Performance. Every one starts from a living stance and comes to rest in one of two shapes,
 * Sprawled or Supine, placed so that the hips end where the fall has carried them. The postures
 * between are chained, each derived from an earlier one, so a change to a struck posture also
 * reaches those built on it. The last key repeats the resting posture after a small jolt, so the
 * body ends still.
 */
#include "content/people/motion/actions.h"
#include "content/people/motion/stances.h"

namespace bw {
namespace {

// Height of both hands in Sprawled and Supine, so the two resting shapes meet the same ground.
constexpr float kHandOnGround = 0.045f;

/// Both arms swung alike, the left a little behind.
Posture Arms(const Posture& posture, float forward, float elbow, float out) {
    // The left arm gets 12 less forward, 12 more elbow and 6 more out: a call with 12, 55, 26
    // gives it 0, 67, 32.
    return posture.Arm(kRightSide, forward, elbow, out).Arm(kLeftSide, forward - 12, elbow + 12, out + 6);
}

/// Face down with the hips `ahead` of the origin, arms flung forward and one knee drawn up.
Posture Sprawled(Hold hold, float ahead) {
    // Feet and hands are placed in the same space as the hips, so each carries `ahead` too and the
    // body shifts as one. With 0.68 the right foot lies at -0.19 and the right hand at 1.48. A
    // limb without the term would stretch when `ahead` changes.
    return Posture(hold)
        .Hips({0, 0.125f, ahead}, {88, 0, 4})
        .Trunk({2, 0, -8})
        .Head({-8, -68, 0})
        .Foot(kRightSide, {0.17f, 0.08f, ahead - 0.87f}, {150, -12, -35})
        .Foot(kLeftSide, {-0.3f, 0.08f, ahead - 0.72f}, {125, 10, 65})
        .Grip(kRightSide, {0.45f, kHandOnGround, ahead + 0.8f}, {0, 14, 90})
        .Elbow(kRightSide, {1, -0.5f, 0.1f})
        .Grip(kLeftSide, {-0.52f, kHandOnGround, ahead + 0.5f}, {0, 5, -90})
        .Elbow(kLeftSide, {0.5f, -1, 0});
}

/// On the back with the hips `behind` the origin, arms thrown wide.
Posture Supine(Hold hold, float behind) {
    // Every z takes off `behind`, for the same reason as in Sprawled. With 0.72 the feet end at
    // 0.13 and 0.04, close to where the body stood.
    return Posture(hold)
        .Hips({0, 0.135f, -behind}, {-86, 0, -4})
        .Trunk({-2, 0, 7})
        .Head({-10, 42, 0})
        .Foot(kRightSide, {0.26f, 0.08f, 0.85f - behind}, {-55, 35, -25})
        .Foot(kLeftSide, {-0.14f, 0.08f, 0.76f - behind}, {-35, -45, 60})
        .Grip(kRightSide, {0.68f, kHandOnGround, -behind - 0.2f}, {0, 38, -90})
        .Elbow(kRightSide, {0.4f, 0.6f, -0.4f})
        .Grip(kLeftSide, {-0.62f, kHandOnGround, -behind - 0.72f}, {0, -150, 90})
        .Elbow(kLeftSide, {0.6f, -1, -0.3f});
}

/// The moment after hitting the ground: limbs and head jump before they settle.
Posture Rebound(Posture posture, float nod) {
    // The posture is a copy, so the caller's resting posture stays as it was for the final key.
    // The right foot jumps more than twice as high as the left, which keeps the legs from moving
    // as a pair.
    posture.foot(kRightSide).ankle.y += 0.16f;
    posture.foot(kLeftSide).ankle.y += 0.07f;
    // The sign of `nod` follows the side the body lies on: negative bends back and lifts a
    // face-down chest, positive lifts the chest of a body on its back.
    return posture.Sway(kUp * 0.035f).Bend({nod, 0, 0});
}

// The feet go to fixed spots with the heels tipped up by 72, whatever hips are passed, so the hips
// must stay within reach of them. Trunk, head and arms come from `posture`.
Posture OnKnees(const Posture& posture, Vec3 hips, float pitch) {
    return posture.Hips(hips, {pitch, 0, 0})
        .Plant(kRightSide, {0.16f, -0.2f}, 8, 72)
        .Plant(kLeftSide, {-0.15f, -0.14f}, -8, 72);
}

}  // namespace

Performance Perform::DeathOnFace(Hold hold) {
    // The hips move steadily toward this 0.68: the keys below put them at 0.22 and 0.5 while their
    // pitch goes 20, 58, 88. Changing the resting place means moving those as well, or the body
    // slides as it lands.
    const Posture ready = Standing(hold, Carry::Ready), down = Sprawled(hold, 0.68f);
    const Posture struck = Arms(ready.Sway({0, 0.01f, 0.06f}).Trunk({14, 8, 0}).Head({42, 0, 0}), 12, 55, 26);
    // Only the right foot is planted anew, behind the body with its heel up. The left stays where
    // the stance put it.
    const Posture buckling = Arms(struck.Hips({0, 0.76f, 0.22f}, {20, -6, 0}).Head({30, -15, 0}), 28, 45, 18)
                                 .Plant(kRightSide, {0.18f, -0.14f}, 26, 35);
    const Posture falling =
        Arms(OnKnees(buckling, {0, 0.45f, 0.5f}, 58).Trunk({4, 0, 0}).Head({-8, -30, 0}), 55, 55, 40);
    // The drop from `falling` to `down` takes 0.18 seconds, less than either stage before it, so
    // the fall speeds up until it hits.
    return Through({{0, ready},
                    {0.1f, struck},
                    {0.4f, buckling},
                    {0.66f, falling},
                    {0.84f, down},
                    {0.96f, Rebound(down, -7)},
                    {1.2f, down}});
}

// Runs the other way from DeathOnFace: the hips go back through -0.27 and -0.6 to -0.72, and their
// pitch through -20 and -52 to -86.
Performance Perform::DeathOnBack(Hold hold) {
    const Posture ready = Standing(hold, Carry::Ready), down = Supine(hold, 0.72f);
    const Posture struck =
        Arms(ready.Sway({0, 0.01f, -0.04f}).Trunk({-16, 6, 0}).Head({-42, 0, 0}), 42, 60, 32);
    const Posture reeling = Arms(struck.Hips({0, 0.8f, -0.27f}, {-20, 5, 0}).Trunk({-12, 0, 0}), 55, 35, 48)
                                .Plant(kLeftSide, {-0.16f, 0.13f}, -4, -25);
    // The right foot stays on the ground, tipped onto its heel by the negative rock. The left is
    // set with Foot, which takes a height, because it has already left the ground.
    const Posture falling =
        Arms(reeling.Hips({0, 0.36f, -0.6f}, {-52, 0, -3}).Trunk({6, 0, 0}).Head({12, 10, 0}), 60, 30, 55)
            .Plant(kRightSide, {0.2f, -0.04f}, 26, -30)
            .Foot(kLeftSide, {-0.16f, 0.2f, 0.12f}, {-45, -15, 0});
    return Through({{0, ready},
                    {0.09f, struck},
                    {0.36f, reeling},
                    {0.62f, falling},
                    {0.8f, down},
                    {0.93f, Rebound(down, 8)},
                    {1.22f, down}});
}

Performance Perform::DeathToKnees(Hold hold) {
    // The head turns to 62 in place of Sprawled's -68, so this death does not end just like
    // DeathOnFace.
    const Posture ready = Standing(hold, Carry::Ready),
                  down = Sprawled(hold, 0.68f).Head({-8, 62, 0}).Placed({}, 14);
    const Posture arched =
        Arms(ready.Sway({0, 0.01f, 0.12f}).Trunk({-26, 0, 0}).Head({-26, 0, 0}), -12, 70, 42)
            .Plant(kRightSide, {0.18f, -0.14f}, 26, 25);
    // The arms are set one by one because they differ here: the right hangs while the left hand is
    // brought in front of the body.
    const Posture kneeling = OnKnees(arched, {0, 0.52f, 0.22f}, 0)
                                 .Trunk({-8, 0, 5})
                                 .Head({-14, 0, 0})
                                 .Arm(kRightSide, 8, 50, 22)
                                 .Elbow(kLeftSide, {1, -1, 0})
                                 .Wrist(kLeftSide, {-0.1f, 0.02f, 0.2f});
    const Posture slumped =
        kneeling.Hips({0.01f, 0.5f, 0.24f}, {10, 5, 0}).Trunk({20, 0, -4}).Head({32, 10, 0});
    // Arms replaces the separate placing of the hands, so both reach forward for the landing.
    const Posture toppling =
        Arms(slumped.Hips({0.08f, 0.4f, 0.48f}, {55, 10, 0}).Trunk({10, 0, 0}).Head({0, 30, 0}), 45, 55, 35);
    // The key at 0.3 sinks the arched body by 0.05 before the knees give way. The slow stretch
    // from 0.62 to 1 is the pause on the knees.
    return Through({{0, ready},
                    {0.12f, arched},
                    {0.3f, arched.Sway({0, -0.05f, 0.04f}).Bend({-4, 0, 0})},
                    {0.62f, kneeling},
                    {1, slumped},
                    {1.3f, toppling},
                    {1.48f, down},
                    {1.6f, Rebound(down, -5)},
                    {1.85f, down}});
}

Performance Perform::DeathCrouched(Hold hold) {
    // A crouched body has less far to fall, so the hips end only 0.48 back. It comes to rest
    // turned by -28, and `tipping` prepares for that with a yaw of -18.
    const Posture crouched = Kneeling(hold, Carry::Ready), down = Supine(hold, 0.48f).Placed({}, -28);
    const Posture struck =
        Arms(crouched.Sway({0, 0.05f, -0.03f}).Trunk({-16, 10, 6}).Head({-30, 0, 0}), 38, 65, 34);
    const Posture tipping =
        Arms(struck.Hips({0.16f, 0.2f, -0.36f}, {-38, -18, -10}).Trunk({12, 0, 0}).Head({18, 15, 0}), 50, 40,
             48)
            .Foot(kRightSide, {0.2f, 0.1f, 0.08f}, {0, 20, 0});
    return Through({{0, crouched},
                    {0.1f, struck},
                    {0.45f, tipping},
                    {0.7f, down},
                    {0.82f, Rebound(down, 6)},
                    {1.1f, down}});
}

Performance Perform::DeathLying(Hold hold) {
    // Nothing falls here, so the hips stay a little behind the origin instead of 0.68 ahead of it.
    const Posture lying = Prone(hold), down = Sprawled(hold, -0.2f);
    // Rebound serves as the jerk of being hit, on the starting posture. The settling at 0.68 is a
    // mere bend, as there is no impact with the ground.
    return Through({{0, lying},
                    {0.12f, Rebound(lying, -10).Head({-40, -15, 0})},
                    {0.55f, down},
                    {0.68f, down.Bend({-4, 0, 0})},
                    {0.95f, down}});
}

}  // namespace bw
