/*
 * Builds arms and legs as lofts of oval rings, with hands and boots at their ends. The shape is
 * that of the right limb for both sides, so positions come from the right bones, while Sided picks
 * the bones for the skin. The arm is measured down from the shoulder, the leg up from the ground.
 * Rings near a joint divide their weight between two bones, which lets the loft bend there.
 */
#include "content/people/body/body_parts.h"
#include "content/people/human_skeleton.h"

namespace bw {
namespace {

using namespace Human;

/// A cross-section of a limb that runs along y.
Ring Section(Vec3 center, Vec2 radii, SkinWeights skin, std::optional<Color> color = {}) {
    Ring ring = Ring::Level(Oval(radii, 8, 0.12f), center);
    ring.skin = skin;
    ring.color = color;
    return ring;
}

/// In the hand bone's axes: the fingers run down and curl toward -x, round the grip.
void AddHand(MeshBuilder& mesh, Color color) {
    mesh.Paint(color).Loft({Ring::Level(Oval({0.022f, 0.029f}, 6), kUp * 0.02f),
                            Ring::Level(Oval({0.024f, 0.044f}, 6, 0.4f), {-0.001f, -0.035f, 0.002f}),
                            Ring::Level(Oval({0.017f, 0.046f}, 6, 0.5f), {0.003f, -0.09f, 0})});
    // Fingers sit 22 mm apart, from z = 0.033 to -0.033. At a radius of 13.5 mm neighbours
    // overlap, so alternating shades tell them apart.
    for (int finger = 0; finger < 4; ++finger) {
        const float z = 0.033f - 0.022f * finger, reach = finger == 3 ? 0.104f : 0.113f;
        mesh.Paint(color.Shaded(finger % 2 ? 0.93f : 1));
        mesh.Tube({{0.005f, -0.08f, z}, {-0.006f, -reach, z}, {-0.044f, -reach, z}, {-0.054f, -0.084f, z}},
                  0.0135f, 4);
    }
    mesh.Paint(color).Tube({{-0.006f, -0.015f, 0.022f}, {-0.04f, -0.042f, 0.046f}, {-0.052f, -0.085f, 0.05f}},
                           0.0145f, 5);
}

/// Two chevrons on the outside of the upper arm.
void AddChevrons(MeshBuilder& mesh, Color color, float radius) {
    mesh.Paint(color);
    for (const float y : {-0.075f, -0.103f}) {
        // The two strokes meet at z = 0 and fall 18 mm toward either side, so the chevron points
        // up.
        for (const float z : {-0.028f, 0.028f}) {
            mesh.Sheet(
                {{radius, y, 0}, {radius, y - 0.016f, 0}, {radius, y - 0.034f, z}, {radius, y - 0.018f, z}});
        }
    }
}

/// From the ankle down, about the foot's own axis.
void AddBoot(MeshBuilder& mesh, const Outfit& outfit, float side) {
    const SkinWeights foot = OnBone(Sided(RightFoot, side)), toes = OnBone(Sided(RightToes, side));
    // From heel to toe. The section at kBall is the last on the foot bone, so the boot bends
    // between it and z = 0.175.
    const struct {
        float z, halfWidth, top;
        SkinWeights skin;
    } sections[] = {{-0.074f, 0.032f, 0.085f, foot}, {-0.045f, 0.046f, 0.125f, foot},
                    {0.045f, 0.049f, 0.118f, foot},  {kBall.z, 0.055f, 0.072f, foot},
                    {0.175f, 0.048f, 0.062f, toes},  {0.203f, 0.028f, 0.042f, toes}};
    constexpr float kSole = 0.02f;
    std::vector<Ring> upper, sole;
    for (const auto& [z, w, top, skin] : sections) {
        // The sides stand upright for 60% of the way from sole to top and then slope in. In the
        // first section, from 0.02 to 0.085, that is at 0.059.
        const float waist = Lerp(kSole, top, 0.6f);
        upper.push_back({{{-w, kSole, z},
                          {-w, waist, z},
                          {-w / 2, top, z},
                          {w / 2, top, z},
                          {w, waist, z},
                          {w, kSole, z}},
                         outfit.boots,
                         skin});
        // The sole is 4 mm wider on each side and 2% longer than the upper. It takes the same
        // bones ring by ring, so both bend together.
        sole.push_back(Ring::Upright(Rectangle({2 * w + 0.008f, kSole}), {0, kSole / 2, z * 1.02f}));
        sole.back().skin = skin;
    }
    mesh.Loft(upper);
    mesh.Paint(outfit.boots.Shaded(0.5f)).Loft(sole);
}

}  // namespace

void AddArm(MeshBuilder& mesh, const Outfit& outfit, float side) {
    const int upper = Sided(RightUpperArm, side), fore = Sided(RightForearm, side);
    // The arm hangs along -y, so both heights are negative. Girth thickens the arm but changes
    // neither its length nor the hand; legs do not use it.
    const float bulk = outfit.girth, elbow = -kUpperArmLength, wrist = elbow - kForearmLength;
    const auto ring = [&](float y, float radius, SkinWeights skin, std::optional<Color> color = {}) {
        return Section(kUp * y, Vec2{radius, radius * 1.08f} * bulk, skin, color);
    };
    const auto shoulder = mesh.At(HumanSkeleton()->RestInFigure(RightUpperArm));
    const SkinWeights onUpper = OnBone(upper), onFore = OnBone(fore);
    // The first ring lies 3 cm inward of the joint and mostly follows the shoulder bone, which
    // keeps the arm with the trunk. The number in OnBones is the share of the second bone: the
    // forearm has 0.1 above the elbow, 0.5 at it and everything below.
    std::vector<Ring> rings{
        Section({-0.03f, 0.05f, 0}, Vec2{0.04f, 0.05f} * bulk,
                OnBones(upper, Sided(RightShoulder, side), 0.85f), outfit.cloth),
        ring(0.014f, 0.06f, OnBones(upper, Sided(RightShoulder, side), 0.3f)),
        ring(-0.05f, 0.066f, onUpper),
        ring(-0.15f, 0.062f, onUpper),
        ring(elbow + 0.05f, 0.056f, OnBones(upper, fore, 0.1f)),
        ring(elbow, 0.057f, OnBones(upper, fore, 0.5f)),
    };
    if (outfit.rolledSleeves) {
        // Widening from 0.052 to 0.06 within 5 mm makes the lip of the roll; narrowing from 0.057
        // to 0.044 within 2 mm makes its lower edge, where skin begins.
        rings.insert(rings.end(),
                     {ring(elbow - 0.035f, 0.052f, onFore, outfit.cloth.Shaded(1.2f)),
                      ring(elbow - 0.04f, 0.06f, onFore), ring(elbow - 0.085f, 0.057f, onFore),
                      ring(elbow - 0.087f, 0.044f, onFore, outfit.skin), ring(wrist, 0.027f, onFore)});
    } else {
        const Color cuff = outfit.coat == Coat::Greatcoat ? outfit.collar : outfit.cloth.Shaded(0.85f);
        rings.insert(rings.end(),
                     {ring(elbow - 0.06f, 0.054f, onFore), ring(wrist + 0.065f, 0.044f, onFore, cuff),
                      ring(wrist + 0.008f, 0.04f, onFore)});
    }
    mesh.Loft(rings);
    // Half a millimetre outside the sleeve's widest ring, 0.066, and scaled by the same girth.
    if (outfit.insignia) AddChevrons(mesh.Skin(onUpper), *outfit.insignia, 0.0665f * bulk);

    // The shoulder's frame is still in force, so this move along the arm lands at the wrist.
    const auto hand = mesh.Moved(kUp * wrist);
    AddHand(mesh.Skin(OnBone(Sided(RightHand, side))), outfit.gloves.value_or(outfit.skin));
}

void AddLeg(MeshBuilder& mesh, const Outfit& outfit, float side) {
    const int thigh = Sided(RightThigh, side), shin = Sided(RightShin, side), foot = Sided(RightFoot, side);
    const SkinWeights onThigh = OnBone(thigh), onShin = OnBone(shin), atAnkle = OnBones(shin, foot, 0.6f);
    // The flare both shifts and widens one thigh section: at 0.022 its outer edge goes from 0.093
    // to 0.137, while the inner edge stays at -0.093, clear of the other leg.
    const float knee = kAnkleHeight + kShinLength, flare = outfit.breeches ? 0.022f : 0;
    const auto ring = [&](float y, float radius, float forward, SkinWeights skin,
                          std::optional<Color> color = {}) {
        return Section({0, y, forward}, {radius, radius * 1.1f}, skin, color);
    };
    // Flat drops the hip's height, so that ring heights count from the ground, as they do in
    // AddBoot.
    const auto leg = mesh.Moved(Flat(HumanSkeleton()->RestInFigure(RightThigh).position));
    // Under a long coat the thigh takes its colour, so that a long stride never shows through.
    std::vector<Ring> rings{
        ring(0.98f, 0.062f, 0, OnBones(thigh, Hips, 0.7f),
             outfit.coat == Coat::Greatcoat ? outfit.cloth : outfit.trousers),
        ring(0.87f, 0.088f, -0.002f, OnBones(thigh, Hips, 0.15f)),
        Section({flare, 0.73f, 0.005f}, {0.093f + flare, 0.104f}, onThigh),
        ring(knee + 0.07f, 0.081f, 0.006f, OnBones(thigh, shin, 0.08f)),
        ring(knee, 0.078f, 0.012f, OnBones(thigh, shin, 0.5f), outfit.trousers),
        ring(knee - 0.07f, 0.074f, 0, OnBones(thigh, shin, 0.95f)),
    };
    // Each case carries the rings on downward and must keep them in falling order. They end
    // between 0.085 and 0.095, lower than the boot's top of 0.125 at the ankle, so the two
    // overlap.
    switch (outfit.footwear) {
        case Footwear::Gaiters:
            rings.insert(rings.end(),
                         {ring(0.315f, 0.081f, -0.006f, onShin),
                          ring(0.275f, 0.06f, -0.006f, onShin, outfit.straps.Shaded(0.95f)),
                          ring(0.16f, 0.052f, -0.004f, onShin), ring(0.095f, 0.058f, 0.004f, atAnkle)});
            break;
        case Footwear::TallBoots:
            rings.insert(
                rings.end(),
                {ring(0.4f, 0.06f, -0.005f, onShin, outfit.boots.Shaded(1.25f)),
                 ring(0.395f, 0.066f, -0.006f, onShin, outfit.boots), ring(0.3f, 0.062f, -0.009f, onShin),
                 ring(0.16f, 0.047f, -0.004f, onShin), ring(0.09f, 0.049f, 0, atAnkle)});
            break;
        case Footwear::Shoes:
            rings.insert(rings.end(),
                         {ring(0.3f, 0.065f, -0.006f, onShin), ring(0.085f, 0.058f, 0, atAnkle)});
            break;
    }
    mesh.Loft(rings);
    AddBoot(mesh, outfit, side);
}

}  // namespace bw
