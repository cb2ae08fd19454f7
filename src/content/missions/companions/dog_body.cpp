/*
 * Builds the dog's skeleton and the mesh that is bound to it, both in code from one set of rest
 * positions in the figure's axes. Bones() turns those positions into offsets from parent to child,
 * while Skin() lofts trunk, head, tail and legs around the same places and weights their vertices
 * by bone index. The two agree only as long as the bones are pushed in the order of BoneIndex,
 * followed by three for each leg. Both results are made on first use and then shared.
 */
#include "content/missions/companions/dog_body.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "engine/core/strings.h"

namespace bw::DogBody {

// The lengths add up to more than the joint's height: 0.19 + 0.25 + 0.1 = 0.54 under a joint at
// 0.52 in front, and 0.61 under 0.53 behind. A straight leg therefore reaches below the ground,
// and a standing dog must bend it.
const std::array<Leg, kLegCount> kLegs{{{Chest, {0.078f, 0.52f, 0.23f}, 0.19f, 0.25f, 0.1f},
                                        {Chest, {-0.078f, 0.52f, 0.23f}, 0.19f, 0.25f, 0.1f},
                                        {Pelvis, {0.072f, 0.53f, -0.29f}, 0.22f, 0.22f, 0.17f},
                                        {Pelvis, {-0.072f, 0.53f, -0.29f}, 0.22f, 0.22f, 0.17f}}};

namespace {

constexpr Color kTan = Color::Hex(0xb57f45);
constexpr Color kCream = Color::Hex(0xd9b98a);
constexpr Color kSaddle = Color::Hex(0x2e2823);
constexpr Color kTongue = Color::Hex(0xc4605f);

// A parent has to stand before its children in the table, since `parent` is an index into it.
struct Joint {
    const char* name;
    int parent;
    Vec3 place;  ///< In the figure's axes.
};
/// In the order of BoneIndex.
const Joint kSpine[] = {{"Pelvis", -1, {0, 0.55f, -0.26f}},   {"Chest", Pelvis, {0, 0.55f, 0.12f}},
                        {"Neck", Chest, {0, 0.6f, 0.27f}},    {"Skull", Neck, {0, 0.79f, 0.42f}},
                        {"Jaw", Skull, {0, 0.755f, 0.5f}},    {"Tail", Pelvis, {0, 0.58f, -0.37f}},
                        {"TailTip", Tail, {0, 0.43f, -0.54f}}};

/// A cross-section of the trunk, the head or the tail; `lean` tips its top backward.
Ring Section(float y, float z, Vec2 radii, SkinWeights skin, float lean = 0) {
    // A level ring is turned up by 90 degrees to stand across the body; a lean of 45 leaves it
    // halfway, as the rising neck needs.
    Ring ring = Ring::Level(Oval(radii, 8, 0.1f), {0, y, z}, FromEuler(90 - lean, 0, 0));
    ring.skin = skin;
    return ring;
}

/// Paints what `build` adds by where it lies.
void Dapple(MeshBuilder& mesh, auto&& build, auto&& colorAt) {
    // Remembering the count keeps the repainting off everything that was added earlier.
    const size_t first = mesh.mesh().vertices.size();
    mesh.Paint(kWhite.Shaded(0.95f));
    build();
    for (Vertex& vertex : std::span(mesh.mesh().vertices).subspan(first)) {
        // The paint was a plain grey, so the red channel alone tells how light the builder left
        // this vertex, and that shade carries over to the coat.
        vertex.color = colorAt(vertex.position).Shaded(vertex.color.ToColor().r);
    }
}

void AddTrunk(MeshBuilder& mesh) {
    const auto coat = [](Vec3 place) {
        // Both conditions must hold for the dark saddle: high on the body and behind the breast.
        // At height 0.52 and z 0.23 each fraction is 0.5, so the tan there goes a quarter of the
        // way to dark.
        const float saddle = Fraction(0.49f, 0.55f, place.y) * Fraction(0.3f, 0.16f, place.z);
        return Lerp(Lerp(kCream, kTan, Fraction(0.38f, 0.5f, place.y)), kSaddle, saddle);
    };
    const auto build = [&] {
        // The rings run from rump to head, and the weights pass gradually from one bone to the
        // next, so that bends spread over several rings instead of creasing at a joint.
        mesh.Loft({Section(0.545f, -0.4f, {0.045f, 0.05f}, OnBone(Pelvis)),
                   Section(0.53f, -0.31f, {0.1f, 0.1f}, OnBone(Pelvis)),
                   Section(0.545f, -0.15f, {0.092f, 0.095f}, OnBones(Pelvis, Chest, 0.25f)),
                   Section(0.515f, 0, {0.115f, 0.135f}, OnBones(Pelvis, Chest, 0.7f)),
                   Section(0.505f, 0.15f, {0.125f, 0.16f}, OnBone(Chest)),
                   Section(0.545f, 0.28f, {0.115f, 0.15f}, OnBones(Chest, Neck, 0.25f), 20),
                   Section(0.66f, 0.355f, {0.095f, 0.115f}, OnBone(Neck), 45),
                   Section(0.78f, 0.42f, {0.072f, 0.08f}, OnBones(Neck, Skull, 0.7f), 45)});
    };
    Dapple(mesh, build, coat);
    mesh.Paint(Palette::kSignalRed.Shaded(0.8f));
    // The collar's rings lie on the neck's own centre line, about 7 mm wider than the neck at
    // those heights, so the coat does not show through.
    mesh.Loft({Section(0.675f, 0.363f, {0.099f, 0.118f}, OnBone(Neck), 45),
               Section(0.7f, 0.377f, {0.094f, 0.11f}, OnBone(Neck), 45)});
}

void AddHead(MeshBuilder& mesh) {
    const SkinWeights skull = OnBone(Skull);
    // The muzzle darkens forward: tan up to z 0.5, an even mix at 0.545 and fully dark from 0.59.
    const auto mask = [](Vec3 place) { return Lerp(kTan, kSaddle, Fraction(0.5f, 0.59f, place.z)); };
    const auto build = [&] {
        mesh.Loft({Section(0.8f, 0.37f, {0.045f, 0.05f}, skull), Section(0.8f, 0.43f, {0.083f, 0.08f}, skull),
                   Section(0.803f, 0.51f, {0.072f, 0.068f}, skull),
                   Section(0.787f, 0.56f, {0.043f, 0.038f}, skull),
                   Section(0.777f, 0.67f, {0.029f, 0.026f}, skull)});
    };
    Dapple(mesh, build, mask);
    mesh.Skin(skull)
        .Paint(Palette::kSoot.Shaded(0.6f))
        .Ellipsoid({0, 0.79f, 0.672f}, {0.021f, 0.017f, 0.018f}, 6, 3);
    // Eyes, teeth and ears are given for the +x side alone, and mirroring supplies the others.
    mesh.Mirrored([&](float) {
        mesh.Paint(Palette::kSoot.Shaded(0.5f)).Ellipsoid({0.046f, 0.832f, 0.522f}, Vec3{0.013f}, 6, 3);
        mesh.Paint(Palette::kLinen).Cone({0.021f, 0.76f, 0.64f}, {0.021f, 0.738f, 0.64f}, 0.006f, 0.001f, 4);
        mesh.Paint(kSaddle).TaperedBox({0.048f, 0.85f, 0.42f}, {0.07f, 0.04f}, {0.075f, 0.975f, 0.425f},
                                       Vec2{0.008f});
        mesh.Paint(kTan).TaperedBox({0.05f, 0.865f, 0.437f}, {0.042f, 0.012f}, {0.072f, 0.95f, 0.432f},
                                    Vec2{0.005f});
    });
    // The jaw's rings bring their own weights; it is the tongue that takes this setting, and so it
    // drops with the jaw.
    mesh.Skin(OnBone(Jaw)).Paint(kSaddle.Shaded(1.3f));
    mesh.Loft({Section(0.75f, 0.48f, {0.045f, 0.024f}, OnBone(Jaw)),
               Section(0.742f, 0.652f, {0.021f, 0.011f}, OnBone(Jaw))});
    mesh.Paint(kTongue).Box({0, 0.757f, 0.6f}, {0.028f, 0.008f, 0.11f});
}

void AddTail(MeshBuilder& mesh) {
    mesh.Paint(kSaddle.Shaded(1.25f));
    // The first ring belongs to the pelvis, so the root stays fixed in the rump while the tail
    // wags.
    mesh.Loft({Section(0.59f, -0.35f, Vec2{0.028f}, OnBone(Pelvis), 20),
               Section(0.52f, -0.46f, {0.036f, 0.044f}, OnBone(Tail), 45),
               Section(0.42f, -0.54f, {0.042f, 0.056f}, OnBones(Tail, TailTip, 0.5f), 45),
               Section(0.33f, -0.63f, {0.034f, 0.044f}, OnBone(TailTip), 35),
               Section(0.3f, -0.73f, Vec2{0.008f}, OnBone(TailTip), 10)});
}

void AddLeg(MeshBuilder& mesh, int index) {
    const Leg& leg = kLegs.at(index);
    const int upper = UpperBoneOf(index), lower = upper + 1, paw = upper + 2;
    const auto ring = [&](float drop, Vec2 radii, SkinWeights skin) {
        // `drop` is measured downward from the leg's joint, so the ring at -0.07 lies above it.
        // That one is bound to the trunk bone and keeps the leg's top in the body as the leg
        // swings.
        Ring made = Ring::Level(Oval(radii, 6), leg.joint - kUp * drop);
        made.skin = skin;
        return made;
    };
    // For a foreleg the ankle is 0.44 and the sole 0.54 below the joint. The paw's box is 0.042
    // high and centred 0.021 above the sole, so it ends exactly there.
    const float ankle = leg.upper + leg.lower, sole = ankle + leg.paw;
    const float haunch = leg.hind() ? 1.25f : 1;
    mesh.Paint(kTan).Loft({ring(-0.07f, {0.02f, 0.05f}, OnBone(leg.parent)),
                           ring(0.03f, Vec2{0.052f, 0.082f} * haunch, OnBone(upper)),
                           ring(leg.upper, Vec2{0.036f, 0.046f} * haunch, OnBones(upper, lower, 0.5f)),
                           ring(ankle, {0.025f, 0.029f}, OnBones(lower, paw, 0.5f)),
                           ring(sole - 0.02f, {0.024f, 0.026f}, OnBone(paw))});
    mesh.Skin(OnBone(paw))
        .Paint(kCream)
        .Box(leg.joint + Vec3{0, 0.021f - sole, 0.018f}, {0.06f, 0.042f, 0.09f}, 0.013f);
}

}  // namespace

const Skeleton& Bones() {
    static const Skeleton skeleton = [] {
        Skeleton made;
        for (const Joint& joint : kSpine) {
            // With no bone turned at rest, a plain difference of places is the offset: the chest
            // at z 0.12 less the pelvis at -0.26 gives 0.38 forward.
            made.bones.push_back({joint.name,
                                  joint.parent,
                                  {joint.place - (joint.parent < 0 ? Vec3{} : kSpine[joint.parent].place)}});
        }
        // UpperBoneOf counts on this order: after the seven bones of the spine, leg 2 takes
        // indices 13, 14 and 15.
        for (int index = 0; index < kLegCount; ++index) {
            const Leg& leg = kLegs.at(index);
            made.bones.push_back(
                {Concat("Upper", index), leg.parent, {leg.joint - kSpine[leg.parent].place}});
            made.bones.push_back({Concat("Lower", index), UpperBoneOf(index), {kUp * -leg.upper}});
            made.bones.push_back({Concat("Paw", index), UpperBoneOf(index) + 1, {kUp * -leg.lower}});
        }
        return made;
    }();
    return skeleton;
}

MeshPtr Skin() {
    static const MeshPtr skin = [] {
        MeshBuilder mesh;
        mesh.Skin(OnBone(Pelvis)).Soften(0.35f);
        AddTrunk(mesh);
        AddHead(mesh);
        AddTail(mesh);
        for (int leg = 0; leg < kLegCount; ++leg) AddLeg(mesh, leg);
        return mesh.Finish();
    }();
    return skin;
}

}  // namespace bw::DogBody
