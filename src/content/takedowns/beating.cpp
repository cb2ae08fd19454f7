/*
 * Builds both halves of a beating on one clock: an attacker who throws two punches and then two
 * kicks, and a victim who reacts and falls. The attacker is keyed as if the victim stood ahead of
 * him, then turned and moved into the victim's axes, where his fists are drawn onto the victim's
 * skull. Both halves use the same blow times, so changing one moves the blow and its reaction
 * together.
 */
#include "content/people/motion/actions.h"
#include "content/people/motion/stances.h"
#include "content/takedowns/pairing.h"
#include "content/takedowns/takedown_moves.h"
#include "game/player/takedowns/melee_attack.h"

namespace bw {
namespace {

constexpr float kJab = 0.2f;
constexpr float kCross = 0.66f;
// Both kick times fall among fixed keys in BeatingAhead. To keep those keys in order, the first
// must stay between 1.19 and 1.48, and the last between 2 and 2.22.
constexpr float kFirstKick = Perform::kFirstKickBegins + 0.06f;
constexpr float kLastKick = Perform::kLastKickBegins + 0.06f;
constexpr float kLength = 3.6f;

Posture Guarding(const Posture& posture) {
    return posture.Arm(kLeftSide, 42, 112, 8).Arm(kRightSide, 25, 128, 10);
}

Posture Flailing(const Posture& posture, float out) {
    return posture.Arm(kRightSide, -8, 22, out).Arm(kLeftSide, 12, 55, out);
}

/// On the left foot, with the right ankle in the air.
Posture Kicking(Vec3 hips, float lean, Vec2 leftFoot, Vec3 ankle, float toesUp) {
    // The empty right foot only fills the argument, since Foot then sets the raised ankle. The
    // right arm follows the lean: at a lean of -24 its first angle is -36.
    return Stance(hips, lean, leftFoot, {})
        .Foot(kRightSide, ankle, {-toesUp, 0, 0})
        .Gaze({12, 0, 0})
        .Arm(kLeftSide, 45, 100, 20)
        .Arm(kRightSide, lean * 1.5f, 70, 30);
}

/// With the victim a metre ahead of the origin.
Performance BeatingAhead() {
    // Beating later turns this performance and moves it to the punch place. Undoing that turn here
    // makes kickRoot come out exactly at kKickPlace, so he punches from one place and ends at the
    // other.
    const Vec3 kickRoot = Inverse(FromEuler(0, Perform::YawToVictim(MeleeAttack::kPunchPlace), 0)) *
                          (MeleeAttack::kKickPlace - MeleeAttack::kPunchPlace);
    const Vec2 lead{-0.15f, 0.52f}, rear{0.18f, -0.1f}, pivot{-0.13f, 0.12f};
    const Posture guard = Guarding(Stance({0, 0.9f, 0.24f}, 8, lead, rear).Bend({0, 16, 0}));
    const auto punching = [&](float side, float twist) {
        const Posture lunge = Stance({0, 0.89f, 0.33f}, 13, lead, rear).Plant(kRightSide, rear, 22, 28);
        // Guarding sets both arms, so the striking arm has to be set after it.
        return Guarding(lunge.Bend({0, twist, 0}).Gaze({4, 0, 0}))
            .Arm(side, 95, 10, 0)
            .Elbow(side, {1, -0.5f, 0});
    };
    const Posture set = Guarding(Stance({0, 0.91f, 0}, 6, pivot, {0.18f, -0.2f}));
    const Posture rest = Standing(Hold::Unarmed, Carry::Ready).Placed(kickRoot);
    const Posture backing =
        Stance({-0.04f, 0.92f, -0.26f}, 5, {-0.2f, -0.1f}, Vec2{kickRoot.x + 0.18f, kickRoot.z - 0.14f});

    // The left foot stays on `pivot` from 1.02 to 2.72, so that it does not slide under the kicks,
    // and lifts for the step back at 3.05.
    return Through(
        {{0, Guarding(Stance({0, 0.92f, 0.04f}, 6, {-0.15f, 0.2f}, rear))},
         {0.1f, Stepping(guard, kLeftSide)},
         {kJab, punching(kLeftSide, 34)},
         {0.42f, guard},
         {0.52f, guard.Bend({0, 16, 0})},
         {kCross, punching(kRightSide, -38)},
         {0.86f, Stepping(guard.Sway(kForward * -0.1f).Plant(kLeftSide, {-0.14f, 0.32f}), kLeftSide)},
         {1.02f, set},
         {1.19f, Kicking({-0.05f, 0.93f, 0.08f}, -6, pivot, {0.1f, 0.66f, 0.3f}, 10)},
         {kFirstKick, Kicking({-0.04f, 0.92f, 0.16f}, -24, pivot, {0.04f, 0.98f, 0.88f}, 75)},
         {1.48f, Kicking({-0.05f, 0.93f, 0.08f}, -8, pivot, {0.1f, 0.6f, 0.3f}, 10)},
         {1.7f, set},
         {1.86f, set.Sway({0, -0.05f, -0.03f}).Bend({8, 10, 0})},
         {2, Kicking({-0.05f, 0.93f, 0.1f}, -8, pivot, {0.1f, 0.5f, 0.34f}, -35)},
         {kLastKick, Kicking({-0.04f, 0.95f, 0.18f}, -30, pivot, {0.03f, 1.08f, 0.86f}, 45)},
         {2.22f, Kicking({-0.04f, 0.96f, 0.2f}, -36, pivot, {0.03f, 1.42f, 0.8f}, 70)},
         {2.44f, Kicking({-0.05f, 0.93f, 0.06f}, -8, pivot, {0.1f, 0.5f, 0.26f}, 0)},
         {2.72f, Guarding(backing.Sway(kForward * 0.08f).Plant(kLeftSide, pivot, -10))},
         {3.05f, Stepping(backing.Gaze({20, 0, 0}), kLeftSide)},
         {3.3f, rest.Gaze({16, 0, 0})},
         {kLength, rest}});
}

}  // namespace

Performance Perform::Beaten(Hold hold) {
    const Posture ready = Standing(hold, Carry::Ready);
    const Posture guardless = Flailing(ready.Trunk({}).Head({}), 30);
    const Posture jabbed = Flailing(ready.Sway(kForward * -0.06f).Trunk({-14, 0, 0}).Head({-30, 10, 0}), 45);
    const Posture spun =
        Flailing(ready.Sway({0.05f, -0.03f, -0.08f}).Trunk({-10, 38, -8}).Head({-12, 48, 0}), 42);
    const Posture dazed = Flailing(ready.Sway({0, -0.02f, -0.04f}).Trunk({-2, 8, 0}).Head({10, 0, 10}), 24);
    const Posture doubled = ready.Hips({0, 0.85f, -0.3f}, {34, 8, 0})
                                .Plant(kRightSide, {0.2f, -0.4f}, 26)
                                .Plant(kLeftSide, {-0.18f, -0.06f}, -4)
                                .Trunk({30, 0, 0})
                                .Head({-14, 0, 0})
                                .Arm(kRightSide, 25, 15, 38)
                                .Elbow(kLeftSide, {1, -0.4f, 0})
                                .Wrist(kLeftSide, {-0.08f, -0.16f, 0.2f});
    // Equal keys at 0 and kJab hold him still until the fist arrives. His reactions come just
    // after the blows: the jab's at 0.29 and the cross's at 0.77.
    std::vector<KeyPosture> keys{{0, guardless},
                                 {kJab, guardless},
                                 {kJab + 0.09f, jabbed},
                                 {kCross, guardless},
                                 {kCross + 0.11f, spun},
                                 {1.12f, dazed},
                                 {kFirstKick - 0.02f, dazed},
                                 {kFirstKick + 0.14f, doubled.Sway({0, 0.04f, -0.08f}).Bend({-12, 0, 0})},
                                 {1.75f, doubled.Sway({0, -0.03f, 0})},
                                 {kLastKick, doubled}};
    // The death is joined 0.2 seconds in, past its start, and the 0.16 seconds after the kick are
    // left for blending into it from `doubled`.
    AppendFall(keys, kLastKick + 0.16f, DeathOnBack(hold), 0.2f, kForward * -0.2f);
    return Through(keys);
}

Performance Perform::Beating() {
    const Vec3 root = MeleeAttack::kPunchPlace;
    // The hand is on the skull only around the blow: for the jab its share is 0 at 0.1, 1 at 0.2
    // and 0 again at 0.3. Multiplying by `side` mirrors the grip for the other fist.
    const auto blow = [](float side, float time) {
        return Handhold{side,
                        Human::Skull,
                        {-0.02f * side, 0.02f, 0.15f},
                        {0, 180, 80 * side},
                        {{time - 0.1f, 0}, {time, 1}, {time + 0.1f, 0}}};
    };
    return Touching(Placed(BeatingAhead(), root, YawToVictim(root)), Beaten(Hold::Unarmed),
                    {blow(kLeftSide, kJab), blow(kRightSide, kCross)});
}

}  // namespace bw
