/*
 * Builds the clips for firing, reloading and swapping weapons, with a separate reload for each
 * kind of hold. In most reloads the right hand first tilts or lowers the gun, and the left is then
 * placed on it through OnGun, whose positions are relative to the gun. The right hand therefore
 * has to be set before OnGun is called. Small lambdas turn one distance, such as how far a
 * magazine has dropped, into a whole posture, and the keys then step that distance. Every clip
 * starts and ends in a standing stance.
 */
#include "content/people/motion/actions.h"
#include "content/people/motion/stances.h"

namespace bw {
namespace {

/// The left hand at the pouches on the belt.
Posture AtPouch(const Posture& posture) {
    // The right hand and the gun stay as given, so this can be laid over a tilted gun.
    return posture.Elbow(kLeftSide, {1, 0, -0.7f}).Wrist(kLeftSide, {-0.17f, -0.11f, 0.16f});
}

// The x of the grip is multiplied by `side` to mirror it, but the elbow's is not, as its direction
// already counts outward for either arm. The pitch of 85 turns the gun almost straight down.
Posture AtHip(const Posture& posture, float side) {
    return posture.GripAtChest(side, {{0.25f * side, -0.2f, -0.03f}, FromEuler(85, 0, 0)})
        .Elbow(side, {0.6f, 0.2f, -1});
}

Performance ReloadLongGun() {
    const Posture ready = Standing(Hold::LongGun, Carry::Ready);
    const Posture tilted = ready.Grip(kRightSide, {0.13f, 1.24f, 0.27f}, {-28, -32, -24}).Gaze({24, -8, 0});
    // `drop` is how far the hand is below the gun: 0.05 is at the magazine's seat and 0.2 is clear
    // of it.
    const auto magazine = [&](float drop) { return tilted.OnGun({-0.005f, -drop, 0.15f}, {0, 40, 0}); };
    // Rolls the gun back the other way so that the left hand can get at the bolt.
    const Posture levelled = tilted.Nudge(kRightSide, {}, {12, 0, 40});
    const auto bolt = [&](float along) { return levelled.OnGun({-0.04f, 0.1f, along}, {0, 55, -50}); };
    // The magazine comes out from 0.05 to 0.2, the hand visits the pouch, and the new one goes in
    // from 0.19 to 0.04 while the right hand rises to meet it. The bolt is then drawn back from
    // 0.2 to 0.08 and let forward to 0.17.
    return Through({{0, ready},
                    {0.22f, magazine(0.05f)},
                    {0.4f, magazine(0.2f)},
                    {0.65f, AtPouch(tilted).Bend({4, -6, 0})},
                    {0.78f, AtPouch(tilted).Bend({5, -7, 0}).Nudge(kLeftSide, {0, 0, 0.03f})},
                    {1.02f, magazine(0.19f)},
                    {1.14f, magazine(0.04f).Nudge(kRightSide, {0, 0.025f, 0}, {-5, 0, 0})},
                    {1.36f, bolt(0.2f)},
                    {1.48f, bolt(0.08f).Nudge(kRightSide, {0, 0, -0.02f})},
                    {1.58f, bolt(0.17f)},
                    {1.85f, ready}});
}

Performance ReloadPistol(Hold hold) {
    const Posture ready = Standing(hold, Carry::Ready);
    const Posture tilted = ready.Grip(kRightSide, {0.09f, 1.33f, 0.36f}, {-38, -22, -25})
                               .Elbow(kRightSide, {0.6f, -1, -0.2f})
                               .Elbow(kLeftSide, {0.7f, -1, -0.3f})
                               .Gaze({22, 4, 0});
    const auto magazine = [&](float drop) { return tilted.OnGun({-0.01f, -drop, -0.01f}, {0, 45, 50}); };
    const Posture levelled = tilted.Nudge(kRightSide, {}, {25, 0, 35});
    // Going from 0.06 to -0.03 draws the slide back by 0.09 along the gun.
    const auto slide = [&](float along) { return levelled.OnGun({0, 0.085f, along}, {0, 60, -70}); };
    // The left hand does not pull the old magazine out. It goes straight to the pouch, and the gun
    // dips by 0.03 while it is there.
    return Through({{0, ready},
                    {0.25f, AtPouch(tilted)},
                    {0.42f, AtPouch(tilted).Nudge(kRightSide, {0, -0.03f, 0}, {8, 0, 0})},
                    {0.68f, magazine(0.17f)},
                    {0.8f, magazine(0.07f).Nudge(kRightSide, {0, 0.025f, 0})},
                    {1, slide(0.06f)},
                    {1.12f, slide(-0.03f)},
                    {1.4f, ready}});
}

Performance ReloadTwinPistols() {
    const Posture ready = Standing(Hold::TwinPistols, Carry::Ready),
                  raised = Standing(Hold::TwinPistols, Carry::Raised);
    // AtHip is applied once for each side, as both hands are full and neither can fetch a magazine
    // for the other.
    const Posture down = AtHip(AtHip(ready, kRightSide), kLeftSide).Gaze({25, 0, 0});
    // Both hands move by the same vector with no mirroring, so an x in `by` would push them the
    // same way rather than apart. The calls here leave it at zero.
    const auto jolted = [](const Posture& p, Vec3 by) {
        return p.Nudge(kRightSide, by).Nudge(kLeftSide, by);
    };
    return Through({{0, ready},
                    {0.25f, raised},
                    {0.38f, jolted(raised, {0, 0, -0.06f})},
                    {0.7f, down},
                    {0.85f, jolted(down, {0, -0.03f, 0.04f}).Bend({5, 0, 0})},
                    {1.15f, raised},
                    {1.45f, ready}});
}

Performance ReloadLauncher() {
    const Posture ready = Standing(Hold::Launcher, Carry::Ready);
    const Posture lowered = ready.Grip(kRightSide, {0.27f, 1.0f, 0.02f}, {-32, -24, 0})
                                .Elbow(kRightSide, {1, 0, -1})
                                .Gaze({15, 0, 0});
    // The hand moves along the barrel from 0.74 to 0.63, which pushes the round in by 0.11.
    const auto muzzle = [&](float along) { return lowered.OnGun({-0.02f, 0.12f, along}, {0, 80, 0}); };
    // Supporting puts the left hand back under the launcher before it leaves for the hip and again
    // once the round is in.
    return Through({{0, ready},
                    {0.4f, lowered.Supporting()},
                    {0.75f, AtHip(lowered, kLeftSide).Bend({4, -10, 0})},
                    {1.15f, muzzle(0.74f)},
                    {1.4f, muzzle(0.63f)},
                    {1.65f, lowered.Supporting()},
                    {2.05f, ready}});
}

}  // namespace

Performance Perform::Fire(Hold hold) {
    const Posture aimed = Standing(hold, Carry::Aimed);
    // One hand lets the muzzle climb 14, two hands only 3. The climb also lifts the hand by 0.002
    // for each degree, so 0.028 against 0.006.
    const float climb = IsTwoHanded(hold) ? 3 : 14, shove = hold == Hold::Launcher ? 6 : 1.5f;
    Posture kicked =
        aimed.Bend({-shove, 1.5f, 0}).Nudge(kRightSide, {0, 0.002f * climb, -0.035f}, {-climb, 0, 0});
    // Only with two pistols does the left hand have a gun of its own to kick.
    if (hold == Hold::TwinPistols)
        kicked = kicked.Nudge(kLeftSide, {0, 0.002f * climb, -0.035f}, {-climb, 0, 0});
    // The kick peaks after a thirtieth of a second. A launcher takes 0.5 seconds to come back to
    // aim, the rest 0.2.
    return Through({{0, aimed}, {1 / 30.0f, kicked}, {hold == Hold::Launcher ? 0.5f : 0.2f, aimed}});
}

Performance Perform::Reload(Hold hold) {
    if (hold == Hold::LongGun) return ReloadLongGun();
    if (hold == Hold::Launcher) return ReloadLauncher();
    // Any hold not named above falls through to the pistol reload, so a new kind of hold needs its
    // own case here.
    return hold == Hold::TwinPistols ? ReloadTwinPistols() : ReloadPistol(hold);
}

Performance Perform::ChangeWeapon(Hold hold) {
    const Posture ready = Standing(hold, Carry::Ready);
    // A weapon for one hand is fetched from the hip, one for two hands from over the shoulder.
    // Both then pass through the raised stance on the way to ready.
    if (!IsTwoHanded(hold)) {
        const Posture reaching = AtHip(ready, kRightSide).Bend({3, 16, -4}).Gaze({16, 14, 0});
        return Through(
            {{0, ready}, {0.2f, reaching}, {0.48f, Standing(hold, Carry::Raised)}, {0.75f, ready}});
    }
    // The pitch of -112 points the gun up and somewhat back, 22 past vertical.
    const Posture overShoulder = ready.Arm(kLeftSide, 15, 80)
                                     .GripAtChest(kRightSide, {{0.29f, 0.29f, 0.17f}, FromEuler(-112, 0, 0)})
                                     .Elbow(kRightSide, {0.6f, -1, 0.6f})
                                     .Gaze({4, 10, 8});
    return Through(
        {{0, ready}, {0.27f, overShoulder}, {0.55f, Standing(hold, Carry::Raised)}, {0.8f, ready}});
}

// The argument is ignored, since the clip always goes from one pistol to two. The hold changes
// only after the left hand has reached the hip at 0.2.
Performance Perform::DrawSecondPistol(Hold) {
    const Posture one = Standing(Hold::Pistol, Carry::Ready), two = Standing(Hold::TwinPistols, Carry::Ready);
    return Through({{0, one},
                    {0.2f, AtHip(one, kLeftSide).Bend({3, -14, 4}).Gaze({16, -14, 0})},
                    {0.48f, Standing(Hold::TwinPistols, Carry::Raised)},
                    {0.7f, two}});
}

Performance Perform::StowSecondPistol(Hold hold) {
    Performance stow = DrawSecondPistol(hold);
    // Plays the draw backward: with a length of 0.7, second 0.1 shows the draw at 0.6. The old
    // function and the length are captured by value, because `stow.at` is being replaced and
    // `stow` itself goes away on return.
    stow.at = [draw = stow.at, length = stow.length](float seconds) { return draw(length - seconds); };
    return stow;
}

}  // namespace bw
