/*
 * Lays out both halves of the strangling on one clock and in the victim's axes, so that each man's
 * keys answer the other's. The victim's half stands calm, is pulled back, struggles through the
 * shared heaves, kneels and falls. The attacker's half creeps up, passes the wire over the head,
 * hauls and backs away. It then has its fists pinned to the neck of the victim's half for as long
 * as the wire is tight.
 */
#include "content/people/motion/actions.h"
#include "content/people/motion/stances.h"
#include "content/takedowns/pairing.h"
#include "content/takedowns/takedown_moves.h"
#include "game/player/takedowns/stealth.h"

namespace bw {
namespace {

// Both performances and the handholds are timed from these three moments, so changing one moves
// both men together. The pull, for example, is complete at 3.82 s for the victim's arch, the
// attacker's haul and the grip on the neck alike.
constexpr float kPulled = 3.72f;
constexpr float kOnKnees = 6.3f;
constexpr float kLetGo = 7.6f;

/// One swing of the struggle, which both men share.
struct Heave {
    float time;
    float lurch;  ///< To the right, from -1 to 1.
};
// The times rise and lie between the end of the pull at 3.82 s and the knees at 6.3 s, because the
// keys are appended in this order. No lurch is zero, since its sign chooses the leg that kicks.
constexpr Heave kHeaves[] = {{4.15f, 0.8f}, {4.6f, -1}, {5.05f, 1}, {5.45f, -0.6f}, {5.8f, 0.3f}};

Posture Clawing(Posture posture) {
    for (const float side : kBothSides) {
        // The wrist is mirrored here by `side`, while the elbow gets the same direction for both
        // arms.
        posture = posture.Elbow(side, {1, -0.7f, 0.5f}).Wrist(side, {0.1f * side, 0.17f, 0.17f});
    }
    return posture;
}

/// Both fists alike, `place` being the right one's.
Posture Fists(Posture posture, Vec3 place) {
    for (const float side : kBothSides) {
        posture =
            posture.Grip(side, place * Vec3{side, 1, 1}, {-25, 0, 20 * side}).Elbow(side, {1, -0.8f, -0.3f});
    }
    return posture;
}

}  // namespace

Performance Perform::Strangled(Hold hold) {
    const Posture calm = Standing(hold, Carry::Relaxed);
    const Performance death = DeathToKnees(hold);
    const Posture arched = calm.Hips({0, 0.89f, 0.08f}, {-8, 0, 0}).Trunk({-15, 0, 0}).Head({-18, 0, 0});
    const Posture kneeling = death.at(0.62f).Trunk({-14, 0, 0}).Head({-24, 0, 0});

    // Calm stands at both ends of the first stretch, so he does not begin to lean back before the
    // wire reaches him.
    std::vector<KeyPosture> keys{
        {0, calm},
        {Stealth::kStrangling.killAt + 0.08f, calm},
        {kPulled + 0.1f, arched.Arm(kRightSide, 35, 70, 45).Arm(kLeftSide, 35, 80, 45)}};
    for (const auto& [time, lurch] : kHeaves) {
        const Posture swung = arched.Sway({0.07f * lurch, -0.02f, 0}).Bend({0, 16 * lurch, 5 * lurch});
        // At 4.6 s the lurch of -1 sways him 7 cm to the left and gives that leg the full 45
        // degrees; at 5.8 s the lurch of 0.3 gives the right one only 13.5.
        keys.push_back({time, Clawing(swung.Leg(Sign(lurch), 45 * std::abs(lurch), 45))});
    }
    keys.push_back({kOnKnees, Clawing(kneeling)});
    // Arm follows Clawing, so the left arm leaves the throat and flails while the right one goes
    // on clawing.
    keys.push_back({6.65f, Clawing(kneeling.Bend({-3, 9, 0})).Arm(kLeftSide, 90, 20, 20)});
    keys.push_back({7, Clawing(kneeling.Bend({0, -5, 0})).Arm(kLeftSide, 45, 40, 20)});
    keys.push_back({7.4f, kneeling.Head({14, 10, 12}).Arm(kRightSide, -6, 8, 10).Arm(kLeftSide, -6, 8, 10)});
    // The fall comes in at 7.95 s, after the attacker's grip has faded out at 7.75 s, so his fists
    // are not drawn down with the body.
    AppendFall(keys, kLetGo + 0.35f, death, 1);
    return Through(keys);
}

Performance Perform::Strangling() {
    const Stealth::Staging& staging = Stealth::kStrangling;
    // The places below are measured from the victim, with negative z behind him. His rest is
    // therefore moved to the staging offset, and it serves as both the first and the last key.
    const Posture rest = Standing(Hold::Unarmed, Carry::Ready).Placed(staging.offset);
    const Posture lurking = Stance({0, 0.84f, -1.12f}, 20, {-0.16f, -0.97f}, {0.18f, -1.24f});
    const Posture intent = lurking.Gaze({30, 0, 0});
    // Looming, hauling and bearing share these places for the feet, which stay planted from 3.2 s
    // to 8.1 s while the hips and trunk do the work.
    const Vec2 left{-0.34f, -0.34f}, right{0.32f, -0.62f};
    const Posture creeping =
        Stepping(Stance({0, 0.85f, -0.95f}, 18, {-0.25f, -0.65f}, {0.18f, -1.24f}), kLeftSide);
    const Posture closing = Stepping(Stance({-0.04f, 0.88f, -0.62f}, 12, left, {0.25f, -0.95f}), kRightSide);
    const Posture looming = Stance({0, 0.95f, -0.4f}, 8, left, right);
    const Posture hauling = Stance({0, 0.88f, -0.53f}, -7, left, right).Gaze({6, -14, 0});
    const Posture bearing = Stance({0, 0.85f, -0.5f}, 24, left, right).Gaze({36, 0, 0});
    const Posture backing = Stepping(Stance({0, 0.9f, -0.66f}, 8, left, {0.25f, -0.95f}), kRightSide);
    const Posture back =
        Stepping(Stance({0, 0.91f, -0.98f}, 6, {-0.25f, -0.65f}, {0.18f, -1.24f}), kLeftSide);

    // From 1.1 s to 1.55 s the fists go apart, together and apart again. They then rise to 1.92 m,
    // pass in front of the head at 3.4 s, drop to throat height at 3.55 s and are pulled back
    // behind the neck by 3.82 s.
    std::vector<KeyPosture> keys{{0, Fists(rest, {0.05f, 1.02f, -0.86f})},
                                 {0.5f, Fists(intent, {0.04f, 1.05f, -0.68f})},
                                 {1.1f, Fists(intent, {0.3f, 1.15f, -0.62f})},
                                 {1.4f, Fists(intent, {0.2f, 1.16f, -0.62f})},
                                 {1.55f, Fists(intent, {0.32f, 1.18f, -0.62f})},
                                 {2, Fists(lurking, {0.29f, 1.24f, -0.6f})},
                                 {2.35f, Fists(creeping, {0.28f, 1.35f, -0.5f})},
                                 {2.8f, Fists(closing, {0.27f, 1.72f, -0.3f})},
                                 {3.2f, Fists(looming, {0.26f, 1.92f, -0.08f})},
                                 {3.4f, Fists(looming.Bend({6, 0, 0}), {0.26f, 1.86f, 0.18f})},
                                 {3.55f, Fists(looming.Bend({6, 0, 0}), {0.26f, 1.56f, 0.2f})},
                                 {kPulled + 0.1f, Fists(hauling, {0.24f, 1.48f, -0.3f})}};
    for (const auto& [time, lurch] : kHeaves) {
        keys.push_back({time, hauling.Sway({0.05f * lurch, 0, 0}).Bend({-2, 10 * lurch, 0})});
        // Hauling has no fists of its own, so each heave takes the hands of the key before it, and
        // all five end up with those of the pull.
        keys.back().posture.hands = keys[keys.size() - 2].posture.hands;
    }
    keys.insert(keys.end(),
                {{kOnKnees, Fists(bearing, {0.2f, 1.1f, -0.1f})},
                 {7, Fists(bearing.Bend({-7, 0, 0}), {0.2f, 1.1f, -0.1f})},
                 {kLetGo, Fists(bearing, {0.26f, 1.15f, 0})},
                 {8.1f, Fists(looming.Sway({0, -0.03f, -0.1f}).Gaze({35, 0, 0}), {0.2f, 1.2f, -0.14f})},
                 {8.6f, Fists(backing.Gaze({25, 0, 0}), {0.1f, 1.05f, -0.36f})},
                 {9, Fists(back, {0.05f, 1.02f, -0.72f})},
                 {staging.killAt + staging.afterKill, rest}});

    std::vector<Handhold> fists;
    fists.reserve(kBothSides.size());
    for (const float side : kBothSides) {
        // The hold on the neck starts from nothing at 3.58 s, just after the fists have come down
        // before the throat. It is full from 3.82 s to 7.45 s and gone by 7.75 s.
        fists.push_back({side,
                         Human::Neck,
                         {0.16f * side, 0.03f, -0.15f},
                         {-15, 0, 20 * side},
                         {{3.58f, 0}, {kPulled + 0.1f, 1}, {kLetGo - 0.15f, 1}, {kLetGo + 0.15f, 0}}});
    }
    // The fists follow the neck of an unarmed victim whatever the real one holds, as this
    // performance takes no hold.
    return Touching(Through(keys), Strangled(Hold::Unarmed), fists);
}

}  // namespace bw
