/*
 * Builds the head and neck in the figure's own heights. The neck skins its rings one by one; after
 * it the skin is set to the skull, and the rest follows that bone rigidly. Skull, hair and bandage
 * share the outline of Slice, so they cover each other by small differences in size. Half a face
 * is drawn and mirrored, while nose and eye patch stay outside the mirror.
 */
#include "content/people/body/body_parts.h"
#include "content/people/human_skeleton.h"

namespace bw {
namespace {

constexpr float kEyeHeight = 1.682f;
constexpr float kEyeSpacing = 0.033f;
/// The plane of the face, at the eyes.
constexpr float kFace = 0.1f;

/// A slice of the head: broad in the face, rounder behind.
Ring Slice(float height, float halfWidth, float front, float back, std::optional<Color> color = {}) {
    // Shares of the half width and of the way from front to back. With half width 0.082, front
    // 0.105 and back -0.088, the widest point lands at x = 0.082, z = 0.005.
    static const Vec2 kRightHalf[] = {{0.6f, 0.025f}, {0.94f, 0.22f}, {1, 0.52f}, {0.82f, 0.84f}, {0.35f, 1}};
    Ring ring{{{0, height, front}}, color};
    const auto add = [&](Vec2 p, float side) {
        ring.points.emplace_back(p.x * halfWidth * side, height, Lerp(front, back, p.y));
    };
    for (int i = 0; i < 5; ++i) add(kRightHalf[i], 1);
    // Going back through the table keeps the points in order round the head, 11 to each slice.
    for (int i = 4; i >= 0; --i) add(kRightHalf[i], -1);
    return ring;
}

void AddNeck(MeshBuilder& mesh, const Outfit& outfit) {
    using namespace Human;
    const auto ring = [](float height, float forward, SkinWeights skin) {
        Ring slice = Ring::Level(Oval({0.054f, 0.056f}, 8), {0, height, forward});
        slice.skin = skin;
        return slice;
    };
    // The ends follow chest and skull, so the neck bridges them when the head moves. The upper end
    // can stay open because it lies inside the skull.
    mesh.Paint(outfit.skin.Shaded(0.88f))
        .Loft({ring(1.49f, -0.004f, OnBone(Chest)), ring(1.56f, -0.002f, OnBone(Neck)),
               ring(1.64f, -0.004f, OnBone(Skull))},
              Ends::Open);
}

void AddSkull(MeshBuilder& mesh, const Outfit& outfit) {
    const Color stubble = Lerp(outfit.skin, outfit.hair, 0.14f);
    // At the eyes the front falls back to kFace, between 0.105 below and 0.107 at the brow, which
    // forms the sockets. Eyes and patch are placed from kFace, so they must move together.
    mesh.Loft({Slice(1.556f, 0.034f, 0.094f, 0.045f, stubble), Slice(1.582f, 0.063f, 0.103f, -0.018f),
               Slice(1.622f, 0.074f, 0.104f, -0.062f, outfit.skin), Slice(1.658f, 0.082f, 0.105f, -0.088f),
               Slice(kEyeHeight + 0.004f, 0.081f, kFace, -0.095f), Slice(1.706f, 0.082f, 0.107f, -0.098f),
               Slice(1.758f, 0.073f, 0.09f, -0.088f)});
}

/// The lower slices lie inside the face and show only behind the ears.
void AddHair(MeshBuilder& mesh, const Outfit& outfit) {
    std::vector<Ring> slices{Slice(1.625f, 0.06f, -0.01f, -0.07f), Slice(1.66f, 0.083f, 0.01f, -0.096f),
                             Slice(1.708f, 0.089f, 0.07f, -0.106f)};
    // Under a hat the hair ends at 1.74, inside the crown. A bare head gets the full top, with a
    // fringe 18 mm in front of the skull's uppermost slice.
    if (outfit.hat == Hat::None) {
        slices.insert(slices.end(),
                      {Slice(1.745f, 0.087f, 0.088f, -0.104f), Slice(1.762f, 0.084f, 0.108f, -0.098f),
                       Slice(1.795f, 0.062f, 0.085f, -0.072f), Slice(1.806f, 0.03f, 0.04f, -0.035f)});
    } else {
        slices.push_back(Slice(1.74f, 0.08f, 0.07f, -0.096f));
    }
    mesh.Paint(outfit.hair).Loft(slices);
}

/// A flat mark that follows the slant of the face's right half.
void AddMark(MeshBuilder& mesh, Color color, Vec2 center, Vec2 size, float depth) {
    // Corners are given as -1 or 1. The mark recedes 1 mm for each centimetre from the middle, so
    // the white of the eye, depth 0.103 at x = 0.033, lies at z = 0.0997.
    const auto at = [&](float x, float y) {
        const Vec2 p = center + size * Vec2{x, y} / 2.0f;
        return Vec3{p, depth - p.x * 0.1f};
    };
    mesh.Paint(color).Quad(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1));
}

void AddHalfFace(MeshBuilder& mesh, const Outfit& outfit) {
    const Vec2 eye{kEyeSpacing, kEyeHeight};
    // White, iris and lid lie 1 mm apart in depth, so that each covers the one before without
    // flicker.
    AddMark(mesh, Color::Hex(0xe8e2d8), eye, {0.028f, 0.011f}, kFace + 0.003f);
    AddMark(mesh, Color::Hex(0x2d2a28), eye - Vec2{0.001f, 0}, {0.012f, 0.012f}, kFace + 0.004f);
    AddMark(mesh, outfit.skin.Shaded(0.55f), eye + Vec2{0, 0.007f}, {0.031f, 0.004f}, kFace + 0.005f);
    AddMark(mesh, Lerp(outfit.skin, Color::Hex(0x6e3028), 0.7f), {0.011f, 1.609f}, {0.022f, 0.006f}, 0.1052f);
    mesh.Paint(outfit.hair.Shaded(0.8f))
        .Beam({0.013f, 1.699f, 0.104f}, {0.055f, 1.703f, 0.099f}, {0.01f, 0.008f});
    if (outfit.moustache) {
        mesh.Paint(outfit.hair).Beam({0, 1.626f, 0.107f}, {0.034f, 1.616f, 0.101f}, {0.012f, 0.013f});
    }
    const auto ear = mesh.At({0.083f, 1.668f, -0.002f}, {-12, -18, -8});
    mesh.Paint(outfit.skin.Shaded(0.94f))
        .TaperedBox({0, -0.024f, 0}, {0.01f, 0.016f}, {0, 0.024f, 0}, {0.014f, 0.03f});
}

void AddNose(MeshBuilder& mesh, Color skin) {
    const auto ring = [](float height, float halfWidth, float tip) {
        // The root at z = 0.098 is sunk just behind the surface of the face, so no gap shows
        // beside the nose.
        return Ring{{{-halfWidth, height, 0.098f},
                     {-halfWidth * 0.35f, height, tip},
                     {halfWidth * 0.35f, height, tip},
                     {halfWidth, height, 0.098f}}};
    };
    mesh.Paint(skin).Loft(
        {ring(1.632f, 0.016f, 0.112f), ring(1.642f, 0.02f, 0.129f), ring(1.696f, 0.009f, 0.106f)});
}

void AddSpectacle(MeshBuilder& mesh) {
    const Vec3 lens{kEyeSpacing + 0.002f, kEyeHeight, 0.111f};
    mesh.Paint(Palette::kGunmetal).Cylinder(lens, lens + kForward * 0.003f, 0.024f);
    mesh.Beam(lens + kRight * 0.022f, {0.083f, 1.688f, 0.06f}, Vec2{0.004f});
    mesh.Beam({0.083f, 1.688f, 0.06f}, {0.086f, 1.688f, 0}, Vec2{0.004f});
    mesh.Beam(lens, {0, kEyeHeight + 0.006f, 0.114f}, Vec2{0.004f});
    // The glass is narrower than the dark disc but 2 mm thicker, which leaves a rim 5 mm wide in
    // view.
    mesh.Paint(Color::Hex(0xb5d0d8)).Cylinder(lens, lens + kForward * 0.005f, 0.019f);
}

void AddEyePatch(MeshBuilder& mesh) {
    // Negative x puts the patch over the left eye; the eye beneath is drawn all the same.
    const Vec3 patch{-kEyeSpacing, kEyeHeight, kFace};
    mesh.Paint(Palette::kSoot).Ellipsoid(patch, {0.025f, 0.021f, 0.012f}, 6, 3);
    mesh.Tube({{-0.084f, 1.66f, 0.02f},
               {-0.078f, 1.668f, 0.064f},
               patch + kForward * 0.004f,
               {0.03f, 1.73f, 0.102f}},
              0.004f, 3);
}

}  // namespace

void AddHead(MeshBuilder& mesh, const Outfit& outfit) {
    AddNeck(mesh, outfit);
    mesh.Skin(OnBone(Human::Skull));
    AddSkull(mesh, outfit);
    AddHair(mesh, outfit);
    AddNose(mesh, outfit.skin);
    mesh.Mirrored([&](float) {
        AddHalfFace(mesh, outfit);
        if (outfit.spectacles) AddSpectacle(mesh);
    });
    if (outfit.eyePatch) AddEyePatch(mesh);
    if (outfit.bandage) {
        // About 4 mm outside the hair at the sides and back, so that no hair breaks through.
        mesh.Paint(Palette::kLinen)
            .Loft({Slice(1.716f, 0.093f, 0.11f, -0.11f), Slice(1.748f, 0.091f, 0.105f, -0.108f)});
    }
}

}  // namespace bw
