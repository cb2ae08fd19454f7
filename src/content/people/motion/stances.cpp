/*
 * Makes whole postures out of a stance of the legs and a way to carry a gun. Standing and Kneeling
 * set hips and feet and leave the rest to Carrying, which turns the chest, then the head, and
 * places the arms last. That order matters, because head and grips are given in the figure's axes
 * but stored against the chest. Prone takes no carry and places its trunk, legs and hands by
 * itself.
 */
#include "content/people/motion/stances.h"

namespace bw {
namespace {

/// Where a carry has the right hand, from the point between the shoulders and in the figure's axes.
struct GunPlace {
    float blade;  ///< How far the chest is turned to the right.
    Vec3 grip;
    Vec3 turn;
    Vec3 elbow;
};

/// By Carry.
using GunPlaces = std::array<GunPlace, 4>;

const GunPlaces kLongGun{{
    {8, {0.15f, -0.39f, 0.19f}, {-22, -60, 0}, {0.8f, 0, -0.8f}},
    {38, {0.215f, -0.22f, 0.15f}, {3, 3, 0}, {1, -0.6f, -0.3f}},
    {38, {0.115f, 0.065f, 0.255f}, {0, 0, 0}, {0.7f, -1, 0.2f}},
    {14, {0.12f, -0.2f, 0.25f}, {-52, -55, 0}, {0.7f, -1, -0.3f}},
}};
const GunPlaces kPistol{{
    {0, {0.26f, -0.59f, 0.1f}, {72, -4, 0}, {0.3f, 0, -1}},
    {-6, {0.22f, -0.4f, 0.33f}, {32, -8, 0}, {0.5f, -0.5f, -1}},
    {-26, {0.15f, 0.13f, 0.69f}, {0, 0, 0}, {0.6f, -1, 0}},
    {0, {0.21f, 0.04f, 0.31f}, {-68, -5, 0}, {0.3f, -1, 0}},
}};
const GunPlaces kLauncher{{
    {16, {0.195f, 0.06f, 0.25f}, {-14, 0, 0}, {0.5f, -1, 0}},
    {22, {0.195f, -0.055f, 0.2f}, {12, -3, 0}, {0.7f, -1, 0}},
    {26, {0.19f, 0.005f, 0.24f}, {0, 0, 0}, {0.6f, -1, 0}},
    {22, {0.195f, 0.12f, 0.23f}, {-26, 0, 0}, {0.5f, -1, 0}},
}};

constexpr float kMostTwist = 70;
const Vec3 kBetweenShoulders{0, 0.17f, 0};

GunPlace PlaceOf(Hold hold, Carry carry) {
    const GunPlaces& places = hold == Hold::LongGun ? kLongGun : hold == Hold::Launcher ? kLauncher : kPistol;
    GunPlace place = places[static_cast<size_t>(carry)];
    // With a gun in each hand, or none, neither side leads, so the chest stays square.
    if (hold == Hold::TwinPistols || hold == Hold::Unarmed) place.blade = 0;
    if (hold == Hold::TwinPistols && carry == Carry::Aimed) place.grip = {0.19f, 0.1f, 0.6f};
    return place;
}

/// A gun that is not aimed turns with a chest that could not take the carry's own `blade`.
Posture WithArms(Posture posture, Carry carry, float blade) {
    GunPlace place = PlaceOf(posture.hold, carry);
    if (carry != Carry::Aimed) {
        // Grip and gun turn by what the chest fell short. If the hips' yaw of -50 holds a blade of
        // 38 down to 20, both turn by -18, and a gun's yaw of 3 becomes -15. An aimed gun skips
        // this and keeps pointing along +z.
        place.grip = FromEuler(0, blade - place.blade, 0) * place.grip;
        place.turn.y += blade - place.blade;
    }
    const Vec3 origin = posture.ChestPose().Apply(kBetweenShoulders);
    const auto grip = [&](float side) {
        // The left side mirrors the right: x, yaw and roll change sign, and pitch stays.
        return posture.Grip(side, origin + place.grip * Vec3{side, 1, 1}, place.turn * Vec3{1, side, side})
            .Elbow(side, place.elbow);
    };
    const auto free = [&](float side) {
        return carry == Carry::Relaxed ? posture.Arm(side, -3, 16, 11) : posture.Arm(side, -8, 62, 15);
    };
    posture = posture.hold == Hold::Unarmed ? free(kRightSide) : grip(kRightSide);
    if (IsTwoHanded(posture.hold)) return posture.Supporting().Elbow(kLeftSide, {0.6f, -1, -0.1f});
    return posture.hold == Hold::TwinPistols ? grip(kLeftSide) : free(kLeftSide);
}

/// The cheek goes down to a stock.
Vec3 GazeOf(Hold hold, Carry carry) {
    if (carry != Carry::Aimed) return {2, 0, 0};
    return hold == Hold::LongGun ? Vec3{11, 2, -15} : Vec3{4, 0, -3};
}

}  // namespace

Posture Carrying(const Posture& legs, Carry carry, Vec2 lean) {
    const float hipsYaw = WrapAngle(ToEuler(legs.pelvis).y);
    // The chest may turn at most kMostTwist away from the hips. For hips at a yaw of -50 that
    // allows -120 to 20.
    const float blade = Clamp(PlaceOf(legs.hold, carry).blade, hipsYaw - kMostTwist, hipsYaw + kMostTwist);
    Posture posture = legs;
    // The pelvis is cancelled out, so the chest's direction in the figure's axes does not depend
    // on how the hips are turned. The lean stands left of the blade and so tips about the figure's
    // axes, whichever way the chest faces.
    posture.trunk = Inverse(legs.pelvis) * FromEuler(lean.x, 0, lean.y) * FromEuler(0, blade, 0);
    return WithArms(posture.Gaze(GazeOf(legs.hold, carry) + Vec3{0, 0, lean.y / 2}), carry, blade);
}

Posture Standing(Hold hold, Carry carry) {
    if (carry == Carry::Relaxed) {
        // The right foot stays where the constructor of Posture planted it.
        return Carrying(
            Posture(hold).Hips({0.015f, 0.974f, 0}, {0, 0, 1.5f}).Plant(kLeftSide, {-0.14f, 0.04f}, -14),
            carry);
    }
    const Posture legs = Posture(hold)
                             .Hips({0, 0.945f, -0.01f}, {3, 0, 0})
                             .Plant(kLeftSide, {-0.16f, 0.13f}, -4)
                             .Plant(kRightSide, {0.18f, -0.14f}, 26);
    return Carrying(legs, carry, {carry == Carry::Aimed ? 8 : 6, 0});
}

Posture Kneeling(Hold hold, Carry carry) {
    const Posture legs = Posture(hold)
                             .Hips({0.01f, 0.43f, -0.14f}, {12, 8, 0})
                             .Plant(kLeftSide, {-0.19f, 0.16f}, -10)
                             .Plant(kRightSide, {0.1f, -0.36f}, 14, 62);
    return Carrying(legs, carry, {carry == Carry::Aimed ? 14 : 22, 0});
}

Posture Prone(Hold hold, Vec3 hips, float pitch) {
    // A pitch of 84 less the trunk's 30 leaves the chest at about 54, propped up from the ground.
    // Leg reads the hips and so has to come after them.
    Posture posture = Posture(hold).Hips(hips, {pitch, 0, 0}).Trunk({-30, hold == Hold::LongGun ? 10 : 0, 0});
    posture = posture.Gaze({8, 0, 0}).Leg(kRightSide, -2, 14, 12, 50).Leg(kLeftSide, -2, 8, 7, 50);
    const Vec3 origin = posture.ChestPose().Apply(kBetweenShoulders);
    const Vec3 grip = hold == Hold::Launcher  ? Vec3{0.2f, 0.01f, 0.22f}
                      : hold == Hold::LongGun ? Vec3{0.12f, 0, 0.27f}
                                              : Vec3{0.16f, 0, 0.56f};
    // The mirrored left hand is final for TwinPistols alone. Supporting or the last Grip replaces
    // its place for the other holds, but the elbow's direction set here remains.
    for (const float side : kBothSides) {
        posture = posture.Grip(side, origin + grip * Vec3{side, 1, 1}, {}).Elbow(side, {0.7f, -0.4f, 1});
    }
    if (IsTwoHanded(hold)) return posture.Supporting();
    return hold == Hold::TwinPistols
               ? posture
               : posture.Grip(kLeftSide, origin + Vec3{-0.1f, -0.15f, 0.36f}, {0, 35, -60});
}

}  // namespace bw
