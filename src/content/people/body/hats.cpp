/*
 * Draws a hat on the head at rest. AddHat binds it to the skull and moves the origin to the brow,
 * so the functions for the single hats measure from there and heights can be negative. Each of
 * them lofts a crown from a table of courses and then adds visor, badges or chin strap. The outfit
 * gives the colours, and hatBand lands on a different part from hat to hat.
 */
#include "content/people/body/body_parts.h"
#include "content/people/human_skeleton.h"

namespace bw {
namespace {

/// The middle of the head at the brow, where hats sit.
const Vec3 kBrow{0, 1.715f, 0.003f};
/// Heads are longer than they are wide.
constexpr float kLengthening = 1.14f;

/// One ring of a hat, measured from the brow.
struct Course {
    float radius;
    float height;
    float droop = 0;  ///< How much lower it runs behind the temples.
    float tilt = 0;   ///< Degrees that its front is raised.
    std::optional<Color> color;
};

/// The courses run from the lining out to the rim and up to the top.
void AddCrown(MeshBuilder& mesh, const std::vector<Course>& courses) {
    std::vector<Ring> rings;
    for (const Course& course : courses) {
        // Each ring has the same 14 points, so neighbours join one to one. The tilt is negated
        // because a positive turn about x would lower the front.
        Ring ring = Ring::Level(Oval(Vec2{1, kLengthening} * course.radius, 14), kUp * course.height,
                                FromEuler(-course.tilt, 0, 0));
        // Points ahead of 0.85 of the radius stay put, and those behind 0.15 take the full droop.
        // The flared helmet's rim, radius 0.134, stays 0.006 above the brow ahead of z = 0.114 and
        // runs 0.066 below it behind z = 0.020.
        for (Vec3& point : ring.points)
            point.y -= course.droop * Smooth(Fraction(0.85f, 0.15f, point.z / course.radius));
        ring.color = course.color;
        rings.push_back(std::move(ring));
    }
    mesh.Loft(rings);
}

void AddVisor(MeshBuilder& mesh, Color color, float length, float slope) {
    // The outline is drawn with y as its length. A quarter turn about x points that forward, and
    // `slope` more degrees dip the front edge.
    const auto visor = mesh.At({0, 0.012f, 0.06f}, {90 + slope, 0, 0});
    mesh.Paint(color).Extrude({{-0.082f, 0},
                               {-0.07f, length * 0.7f},
                               {-0.035f, length},
                               {0.035f, length},
                               {0.07f, length * 0.7f},
                               {0.082f, 0}},
                              0.007f);
}

/// A lozenge that faces +z.
void AddBadge(MeshBuilder& mesh, Color color, Vec3 at, Vec3 euler, float size) {
    const auto badge = mesh.At(at, euler);
    mesh.Paint(color).Extrude({{0, size}, {size * 0.7f, 0}, {0, -size}, {-size * 0.7f, 0}}, 0.012f);
}

void AddChinStrap(MeshBuilder& mesh, Color color) {
    mesh.Paint(color).Mirrored([&](float) {
        const Vec3 temple{0.088f, 0, 0.02f}, jaw{0.068f, -0.13f, 0.045f}, chin{0.025f, -0.163f, 0.068f};
        // The strap bends halfway to the jaw and is pushed 7 mm outward there, so that it bows
        // round the cheek.
        mesh.Beam(temple, Lerp(temple, jaw, 0.5f) + kRight * 0.007f, {0.014f, 0.004f}, kRight);
        mesh.Beam(Lerp(temple, jaw, 0.5f) + kRight * 0.007f, jaw, {0.014f, 0.004f}, kRight);
        mesh.Beam(jaw, chin, {0.014f, 0.004f}, kRight);
    });
}

void AddPotHelmet(MeshBuilder& mesh, const Outfit& outfit) {
    const Color paint = outfit.hatColor;
    // The first course lies inside and above the rim, so a look from below meets a dark lining.
    // From the rim up the droop shrinks from 0.034 to nothing, which brings the top back to level.
    AddCrown(mesh, {{0.07f, 0.03f, 0, 0, paint.Shaded(0.45f)},
                    {0.126f, -0.002f, 0.034f, 3, paint.Shaded(0.85f)},
                    {0.115f, 0.014f, 0.028f, 3, outfit.hatBand},
                    {0.113f, 0.034f, 0.022f, 3, paint},
                    {0.104f, 0.068f, 0.008f},
                    {0.078f, 0.104f},
                    {0.036f, 0.123f}});
    // The bar by which his men know him from behind.
    mesh.Paint(Palette::kLinen).Beam({0, 0.018f, -0.126f}, {0, 0.062f, -0.116f}, {0.018f, 0.006f}, kForward);
    AddChinStrap(mesh, outfit.straps.Shaded(0.7f));
}

void AddDishHelmet(MeshBuilder& mesh, const Outfit& outfit) {
    const Color paint = outfit.hatColor;
    // Tips the helmet back by 3 degrees, chin strap included, since the frame lasts to the end of
    // the function.
    const auto rakish = mesh.At({}, {-3, 0, 0});
    // Two courses of equal radius, 7 mm apart, give the brim a visible edge.
    AddCrown(mesh, {{0.07f, 0.03f, 0, 0, paint.Shaded(0.5f)},
                    {0.156f, 0.002f, 0, 0, paint.Shaded(0.85f)},
                    {0.156f, 0.009f, 0, 0, paint},
                    {0.106f, 0.03f},
                    {0.088f, 0.072f},
                    {0.045f, 0.1f}});
    AddChinStrap(mesh, outfit.hatBand);
}

void AddFlaredHelmet(MeshBuilder& mesh, const Outfit& outfit) {
    const Color paint = outfit.hatColor;
    AddCrown(mesh, {{0.07f, 0.03f, 0, 0, paint.Shaded(0.45f)},
                    {0.134f, 0.006f, 0.072f, 0, paint},
                    {0.108f, 0.026f, 0.026f},
                    {0.105f, 0.07f},
                    {0.085f, 0.103f},
                    {0.04f, 0.117f}});
    mesh.Mirrored([&](float) { AddBadge(mesh, outfit.hatBand, {0.102f, 0.045f, 0}, {0, 90, 0}, 0.026f); });
    AddChinStrap(mesh, outfit.straps);
}

void AddFieldCap(MeshBuilder& mesh, const Outfit& outfit) {
    AddCrown(mesh, {{0.096f, 0.004f, 0.012f, 0, outfit.hatBand},
                    {0.098f, 0.04f, 0.004f},
                    {0.092f, 0.042f, 0, 0, outfit.hatColor},
                    {0.084f, 0.084f, 0, 6}});
    AddVisor(mesh, outfit.hatColor, 0.115f, 8);
    AddBadge(mesh, outfit.insignia.value_or(kWhite), {0, 0.064f, 0.097f}, {}, 0.018f);
}

void AddPeakedCap(MeshBuilder& mesh, const Outfit& outfit) {
    // Without an insignia, piping and badge turn white, whereas AddArm then leaves out its
    // chevrons.
    const Color piping = outfit.insignia.value_or(kWhite);
    // The widest course is 2 x 1.14 x 0.128 = 0.29 long, so its tilt of 12 degrees lifts the front
    // some 6 cm above the back.
    AddCrown(mesh, {{0.096f, 0.004f, 0.01f, 0, outfit.hatBand},
                    {0.097f, 0.042f, 0, 2, outfit.hatColor},
                    {0.128f, 0.082f, 0, 12, piping},
                    {0.128f, 0.088f, 0, 12, outfit.hatColor},
                    {0.07f, 0.102f, 0, 10}});
    AddVisor(mesh, Palette::kSoot, 0.1f, 14);
    AddBadge(mesh, piping, {0, 0.07f, 0.121f}, {24, 0, 0}, 0.024f);
}

}  // namespace

void AddHat(MeshBuilder& mesh, const Outfit& outfit) {
    mesh.Skin(OnBone(Human::Skull));
    const auto brow = mesh.Moved(kBrow);
    switch (outfit.hat) {
        case Hat::PotHelmet: return AddPotHelmet(mesh, outfit);
        case Hat::DishHelmet: return AddDishHelmet(mesh, outfit);
        case Hat::FlaredHelmet: return AddFlaredHelmet(mesh, outfit);
        case Hat::FieldCap: return AddFieldCap(mesh, outfit);
        case Hat::PeakedCap: return AddPeakedCap(mesh, outfit);
        case Hat::None: return;
    }
}

}  // namespace bw
