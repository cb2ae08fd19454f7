/*
 * Builds the clips that a player's body plays during an objective's chore, and adds them to the
 * body's graph as states. A performance derives its postures from one another, keys them by
 * seconds and is baked for the hold it is given. The hands go to fixed points measured from the
 * player, so the bomb and the lever must stand where those numbers put them.
 */
#include "content/explosives/chores.h"

#include "content/people/motion/performance.h"
#include "content/people/motion/stances.h"
#include "content/player/player_graph.h"
#include "game/player/explosives/bomb.h"

namespace bw {
namespace {

/// Where the objective point puts the bomb, give or take his gun hand's place.
const Vec3 kBombPlace{0.02f, 0.17f, 0.5f};

/// The gun is held out of the way, muzzle up, and the left hand is free.
Posture GunAside(const Posture& posture) {
    // The gun's place is reckoned from the chest as it stands in `posture`, so lean and sway first
    // and call this after; a later lean would leave the gun behind.
    return posture.Grip(kRightSide, posture.ChestPose().Apply({0.3f, -0.12f, 0.12f}), {-62, 18, 0})
        .Elbow(kRightSide, {0.7f, -0.4f, -1})
        .Arm(kLeftSide, 20, 50);
}

Performance PlantBomb(Hold hold) {
    const Posture ready = Standing(hold, Carry::Ready);
    const Posture kneeling = GunAside(Kneeling(hold, Carry::Ready)).Gaze({35, 0, 0});
    const Posture stooped =
        GunAside(kneeling.Hips({0, 0.42f, -0.06f}, {38, 10, 0}).Trunk({34, 18, 0})).Gaze({55, 0, 0});
    // Twice the hand rises by 0.03 with its twist at 40; between the two it comes down to the bomb
    // at -10.
    const auto handAt = [&](Vec3 offset, float twist) {
        return stooped.Grip(kLeftSide, kBombPlace + offset, {40, twist, -80}).Elbow(kLeftSide, {1, 0, -0.4f});
    };
    return Through({{0, ready},
                    {0.35f, kneeling.Arm(kLeftSide, -30, 60, 20)},
                    {0.7f, handAt({}, 0)},
                    {0.9f, handAt(kUp * 0.03f, 40)},
                    {1.05f, handAt({}, -10)},
                    {1.2f, handAt(kUp * 0.03f, 40)},
                    {1.4f, kneeling},
                    {1.8f, ready}});
}

Performance PullLever(Hold hold) {
    const Posture ready = Standing(hold, Carry::Ready);
    // Grips the handle anew for each pose. The body sways between keys, and the hand must stay on
    // a handle that does not sway with it.
    const auto holding = [](const Posture& posture, Vec3 handle) {
        return GunAside(posture).Grip(kLeftSide, handle, {-20, 0, -90}).Elbow(kLeftSide, {0.6f, -1, 0});
    };
    const Posture reaching =
        holding(ready.Sway(kForward * 0.05f).Trunk({0, 18, 0}).Gaze({-8, 0, 0}), kLeverUp);
    const Posture hauling =
        holding(ready.Sway({0, -0.13f, -0.05f}).Trunk({24, 6, 0}).Gaze({25, 0, 0}), kLeverDown);
    // The handle's own times are keys here, so hand and lever start at 0.9 and stop at 1.5
    // together. Change them in the header, not here.
    return Through({{0, ready},
                    {0.55f, reaching},
                    {kLeverPullBegins, holding(reaching.Sway(kUp * 0.02f), kLeverUp)},
                    {kLeverPullEnds, hauling},
                    {1.85f, holding(hauling.Sway(kUp * 0.04f), kLeverDown)},
                    {2.5f, ready}});
}

// `name` is kept as a view until the clip is baked, so pass a literal.
Motion Doing(std::string_view name, Performance (*perform)(Hold)) {
    return ByHold([=](Hold hold) { return perform(hold).Bake(name).Share(); });
}

}  // namespace

void AddChoreStates(GraphLayer& body) {
    body.Add("PlantBomb", Doing("PlantBomb", PlantBomb)).With<PlantingBomb>().Then("Locomotion");
    // The lever needs his arms as much as the bomb does.
    body.Add("Pulling Lever", Doing("PullLever", PullLever)).With<PlantingBomb>().Then("Locomotion");
    // Unlike the two above, this one has no end of its own and waits for "Hacking" to go off.
    body.Add("ComputerIdle", GaitClip(Gait::Stand, Hold::Unarmed, Carry::Relaxed))
        .To({.to = "Locomotion", .when = {IsOff("Hacking")}, .after = 1});
}

}  // namespace bw
