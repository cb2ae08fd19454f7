/*
 * Makes the four moves of a figure in cover, with a side of 1 or -1 that mirrors the turns. Idle
 * and leaning out are single postures that breathe, sliding is a sidling gait turned along the
 * cover, and rising passes through three postures. Rising starts from the very posture that Idle
 * breathes around, so the two join.
 */
#include "content/people/motion/gaits.h"
#include "content/people/motion/stances.h"

namespace bw {
namespace {

/// A long gun raised would show over low cover.
Carry LowCarry(Hold hold) {
    return IsTwoHanded(hold) ? Carry::Ready : Carry::Raised;
}

Posture Sheltering(Stature stature, float side, Hold hold) {
    const Posture posture = stature == Stature::Crouched ? Kneeling(hold, LowCarry(hold)).Bend({6, 0, 0})
                                                         : Standing(hold, Carry::Raised).Sway(kUp * -0.02f);
    return posture.Gaze({4, -14 * side, 0}).Placed({-0.05f * side, 0, 0.08f}, 92 * side);
}

Posture LeaningOut(Stature stature, float side, Hold hold) {
    // The gun is on the right shoulder, so a lean to the left has farther to go.
    const float out = side > 0 ? 0.3f : -0.56f;
    const Posture legs = stature == Stature::Crouched
                             ? Kneeling(hold, Carry::Aimed).Placed({out, 0, 0}).Sway({0.03f * side, 0.03f, 0})
                             : Posture(hold)
                                   .Hips({out, 0.88f, -0.05f}, {4, 0, -7 * side})
                                   .Plant(side, {out + 0.2f * side, 0.06f}, 14 * side)
                                   .Plant(-side, {out - 0.36f * side, -0.12f}, -10 * side);
    // The arms are set after the legs and hips, since the aim has to start from where the lean has
    // put the body.
    return Carrying(legs, Carry::Aimed, {10, -19 * side});
}

Performance Sliding(Stature stature, float side, Hold hold) {
    const bool low = stature == Stature::Crouched;
    Performance slide =
        PerformGait(low ? Gait::CrouchSidle : Gait::Sidle, hold, low ? LowCarry(hold) : Carry::Raised);
    // The old function is copied into the capture before slide.at is replaced; calling slide.at
    // from inside would make it call itself.
    slide.at = [ahead = slide.at, side](float seconds) {
        return ahead(seconds).Placed({0, 0, 0.05f}, 90 * side);
    };
    return slide;
}

}  // namespace

Performance PerformInCover(CoverMove move, Stature stature, float side, Hold hold) {
    if (move == CoverMove::Slide) return Sliding(stature, side, hold);
    if (move == CoverMove::LeanOut) return Breathing(LeaningOut(stature, side, hold));
    const Posture sheltering = Sheltering(stature, side, hold);
    if (move == CoverMove::Idle) return Breathing(sheltering);
    // Halfway up, the figure is still 0.16 low and has 35 of its 92 degrees left to turn.
    const Posture turning = Standing(hold, Carry::Raised).Sway(kUp * -0.16f).Placed({}, 35 * side);
    return Through({{0, sheltering}, {0.17f, turning}, {0.35f, Standing(hold, Carry::Aimed)}});
}

}  // namespace bw
