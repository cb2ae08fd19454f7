/*
 * Builds both halves of the knife kill in the victim's axes and on the attacker's clock. The
 * attacker walks up from his staged offset, seizes the victim, stabs, lets go and walks back,
 * while the victim's keys follow the same four moments. His own keys bring his hands only near
 * their marks; the two handholds then fix them to the victim's skull and neck, so that they follow
 * the victim's movement. A change to a moment therefore has to suit both performances and the
 * handholds.
 */
#include "content/people/motion/actions.h"
#include "content/people/motion/stances.h"
#include "content/takedowns/pairing.h"
#include "content/takedowns/takedown_moves.h"
#include "game/player/takedowns/stealth.h"

namespace bw {
namespace {

constexpr float kSeized = 0.62f;
constexpr float kStab = 1.22f;
constexpr float kPulledOut = 1.95f;
constexpr float kLetGo = 2.45f;

}  // namespace

Performance Perform::Stabbed(Hold hold) {
    const Posture calm = Standing(hold, Carry::Relaxed);
    const Posture arched = calm.Hips({0, 0.9f, 0.06f}, {-7, 0, 0})
                               .Trunk({-15, 0, 3})
                               .Head({-24, -22, 0})
                               .Arm(kRightSide, -4, 24, 26)
                               .Elbow(kLeftSide, {0.5f, -1, 0.5f})
                               .Wrist(kLeftSide, {-0.16f, 0.2f, 0.22f});
    const Posture jolted = arched.Sway({0, 0.04f, 0.04f})
                               .Trunk({-21, -8, 8})
                               .Arm(kRightSide, -18, 14, 34)
                               .Plant(kRightSide, {0.12f, 0}, 9, 25);
    // Built from `arched`, not from `jolted`, so the right foot returns from its jolted place as
    // the hips sink from 0.9 to 0.8.
    const Posture sagging =
        arched.Hips({0, 0.8f, 0.1f}, {-8, 0, 0}).Arm(kRightSide, 4, 20, 22).Arm(kLeftSide, 15, 60, 18);
    std::vector<KeyPosture> keys{{0, calm},
                                 {kSeized - 0.06f, calm},
                                 {kSeized + 0.2f, arched},
                                 {1.02f, arched.Sway({0.02f, 0, 0}).Bend({0, 9, 0})},
                                 {kStab - 0.02f, arched},
                                 {kStab + 0.1f, jolted},
                                 {1.65f, jolted.Sway({0, -0.03f, 0}).Bend({3, 4, 0})},
                                 {2.1f, sagging}};
    // The fall begins at 2.55, after the hand has left the mouth at 2.45, so the hand is not
    // dragged down with the head. The first 0.62 seconds of the death are skipped.
    AppendFall(keys, kLetGo + 0.1f, DeathToKnees(hold), 0.62f, kForward * 0.05f);
    return Through(keys);
}

Performance Perform::Stabbing() {
    const Vec3 root = Stealth::kKnife.offset;
    // Only this posture needs placing at the root, because the stances below are already written
    // in the victim's axes. It both opens and closes the performance, so he ends where he began.
    const Posture rest = Standing(Hold::Unarmed, Carry::Ready).Placed(root);
    const auto knifeLow = [](const Posture& posture) { return posture.Arm(kRightSide, -15, 50, 30); };
    const auto knifeAt = [](const Posture& posture, Vec3 place, float yaw) {
        return posture.Grip(kRightSide, place, {-10, yaw, 85}).Elbow(kRightSide, {1, -0.5f, -0.4f});
    };
    // The feet take turns: the left lifts here and lands at z -0.32, then the right lifts in
    // `closing` and lands at -0.66. Both keep those places until `backing` lifts the right foot,
    // so they must match from posture to posture or the feet will slide.
    const Posture striding =
        Stepping(Stance({-0.09f, 0.86f, -1.08f}, 22, {-0.25f, -0.85f}, {0.11f, -1.54f}), kLeftSide);
    const Posture closing =
        Stepping(Stance({-0.1f, 0.86f, -0.66f}, 20, {-0.3f, -0.32f}, {0.13f, -1.05f}), kRightSide)
            .Grip(kLeftSide, {-0.42f, 1.5f, -0.12f}, {-20, 20, 0})
            .Elbow(kLeftSide, {1, -0.4f, 0});
    const Posture holding = Stance({-0.13f, 0.93f, -0.47f}, 0, {-0.3f, -0.32f}, {0.14f, -0.66f})
                                .Bend({0, 14, 0})
                                .Gaze({8, 16, 0})
                                .Grip(kLeftSide, {-0.3f, 1.58f, 0.12f}, {-20, 50, 0})
                                .Elbow(kLeftSide, {1, -0.3f, 0.3f});
    const Posture lowering = Stance({-0.1f, 0.84f, -0.5f}, 24, {-0.3f, -0.32f}, {0.14f, -0.66f})
                                 .Gaze({30, 5, 0})
                                 .Arm(kLeftSide, 60, 30, 30);
    const Posture watching =
        Stance({-0.08f, 0.92f, -0.56f}, 10, {-0.3f, -0.32f}, {0.14f, -0.66f}).Gaze({32, 0, 0});
    const Posture backing =
        Stepping(Stance({-0.07f, 0.9f, -0.8f}, 8, {-0.3f, -0.32f}, {0.12f, -1.15f}), kRightSide);
    const Posture back =
        Stepping(Stance({-0.07f, 0.91f, -1.2f}, 6, {-0.26f, -0.85f}, {0.11f, -1.54f}), kLeftSide);

    // The last key's time comes from the staging, and has to stay later than 4.05 for the keys to
    // remain in order. In the 0.12 seconds before kStab the knife hand travels about 0.43, from
    // {0.62, 1.68, -0.42} to {0.3, 1.5, -0.2}.
    const Performance body =
        Through({{0, knifeLow(rest.Sway(kUp * -0.08f).Bend({12, 0, 0}))},
                 {0.2f, knifeLow(striding)},
                 {0.42f, knifeLow(closing)},
                 {kSeized, knifeLow(holding.Bend({6, 0, 0}))},
                 {0.9f, knifeAt(holding, {0.55f, 1.6f, -0.38f}, 30)},
                 {kStab - 0.12f, knifeAt(holding.Bend({-3, 10, 0}), {0.62f, 1.68f, -0.42f}, 35)},
                 {kStab, knifeAt(holding.Bend({0, -14, 0}), {0.3f, 1.5f, -0.2f}, 10)},
                 {1.7f, knifeAt(holding.Bend({0, -14, 0}), {0.3f, 1.5f, -0.2f}, 10)},
                 {kPulledOut, knifeAt(holding.Sway(kUp * -0.04f), {0.55f, 1.4f, -0.25f}, 25)},
                 {kLetGo, knifeLow(lowering)},
                 {3, knifeLow(watching)},
                 {3.4f, knifeLow(watching.Gaze({22, -8, 0}))},
                 {3.7f, knifeLow(backing)},
                 {4.05f, knifeLow(back)},
                 {Stealth::kKnife.killAt + Stealth::kKnife.afterKill, rest}});
    // The hand closes in from 0.54 to 0.7, stays through 2.1 and is free by kLetGo.
    const Handhold overMouth{kLeftSide,
                             Human::Skull,
                             {-0.04f, 0.01f, 0.135f},
                             {0, 75, 0},
                             {{kSeized - 0.08f, 0}, {kSeized + 0.08f, 1}, {2.1f, 1}, {kLetGo, 0}}};
    // The hold ends at 1.7, the same moment at which the body's keys begin to draw the knife out,
    // so the two must change together.
    const Handhold inNeck{kRightSide,
                          Human::Neck,
                          {0.15f, 0.02f, -0.03f},
                          {0, 10, 85},
                          {{kStab - 0.1f, 0}, {kStab, 1}, {1.7f, 1}, {kPulledOut, 0}}};
    return Touching(body, Stabbed(Hold::Unarmed), {overMouth, inNeck});
}

}  // namespace bw
