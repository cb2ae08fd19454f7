/*
 * Draws what a person wears over the clothes: straps, belt, belt gear and one load on the back.
 * AddGear runs the steps in order, and they share the mesh's current colour, skin and frame.
 * Straps take their skin from TrunkShape, while belt gear follows the hips and the load the spine
 * and chest. A frame lasts as long as the local that holds it, so those locals matter although
 * nothing reads them.
 */
#include "content/people/body/body_parts.h"
#include "content/people/body/trunk_shape.h"
#include "content/people/human_skeleton.h"

namespace bw {
namespace {

constexpr float kBelt = TrunkShape::kBeltHeight;
constexpr float kStrapLift = 0.011f;

void AddBelt(MeshBuilder& mesh, Color color, const TrunkShape& shape) {
    mesh.Paint(color).Loft({shape.RingAt(kBelt - 0.028f, 0.008f), shape.RingAt(kBelt + 0.028f, 0.011f)});
    const auto front = mesh.At(shape.Mount(0, kBelt));
    mesh.Paint(Palette::kBrass.Shaded(0.85f)).Box({0, 0, 0.012f}, {0.055f, 0.045f, 0.014f});
}

/// From the belt over a shoulder and down to the belt again; the arguments are x at each.
void AddStrap(MeshBuilder& mesh, const TrunkShape& shape, float front, float shoulder, float back,
              float width) {
    constexpr float kTop = 1.505f;
    shape.AddBand(mesh, {front, kBelt}, {shoulder, kTop}, 1, width, kStrapLift);
    shape.AddBand(mesh, {back, kBelt}, {shoulder, kTop}, -1, width, kStrapLift);
    // The ridge of the shoulder, falling 12 mm outward. For the cross belt, with shoulder 0.105
    // and width 0.04, it spans x from 0.085 to 0.125.
    const Vec3 inner{shoulder - width / 2, 1.536f, -0.012f}, outer{shoulder + width / 2, 1.524f, -0.012f};
    const auto end = [&](Vec3 edge, float face) { return shape.PointAt({edge.x, kTop}, face, kStrapLift); };
    // Both quads share the ridge and list their corners the same way round, so the front one faces
    // up and forward, the back one up and backward.
    mesh.Quad(end(inner, 1), end(outer, 1), outer, inner);
    mesh.Quad(inner, outer, end(outer, -1), end(inner, -1));
}

/// A bag with a flap, standing out along +z.
void AddPouch(MeshBuilder& mesh, Color color, Vec3 size, float drop = 0) {
    // The back of the bag lies on z = 0, against whatever it is mounted on. A negative drop raises
    // it.
    const Vec3 center{0, -drop, size.z / 2};
    const Outline section = Rectangle({size.x, size.z}, size.z * 0.25f);
    mesh.Paint(color).Loft({Ring::Level(section, center - kUp * (size.y / 2)),
                            Ring::Level(section, center + kUp * (size.y / 2))});
    // The flap reaches 3% of the height above the bag's top and stands 3 mm proud of its front.
    mesh.Paint(color.Shaded(0.8f)).Box(center + Vec3{0, size.y * 0.33f, 0.003f}, size * Vec3{0.94f, 0.4f, 1});
}

void AddCanteen(MeshBuilder& mesh, Color cover) {
    // The scale flattens the round flask: a radius of 0.056 becomes 0.04 in depth, about 5 mm
    // clear of the mount.
    const auto flask = mesh.At(Pose{.position = {0, -0.13f, 0.045f}, .scale = {1, 1, 0.72f}});
    mesh.Paint(cover).Lathe({{0.04f, 0}, {0.056f, 0.02f}, {0.056f, 0.11f}, {0.022f, 0.15f}}, 8);
    mesh.Paint(Palette::kGunmetal).Cylinder({0, 0.145f, 0}, {0, 0.18f, 0}, 0.02f, 5);
}

void AddHolster(MeshBuilder& mesh, Color leather) {
    const auto hung = mesh.Moved({0, 0, 0.035f});
    mesh.Paint(leather).Extrude({{-0.05f, 0}, {0.05f, 0.01f}, {0.03f, -0.07f}, {0, -0.2f}, {-0.045f, -0.2f}},
                                0.035f);
    mesh.Paint(leather.Shaded(0.75f))
        .Extrude({{-0.055f, 0.015f}, {0.055f, 0.025f}, {0.04f, -0.05f}, {-0.05f, -0.07f}}, 0.045f);
}

// Loads are drawn in the frame of the middle of the back, with +z pointing away from it.

void AddHaversack(MeshBuilder& mesh, const Outfit& outfit) {
    const Color canvas = outfit.straps.Shaded(0.88f);
    mesh.Paint(canvas).TaperedBox({0, -0.16f, 0.055f}, {0.27f, 0.15f}, {0, 0.11f, 0.045f}, {0.25f, 0.12f},
                                  0.028f);
    mesh.Paint(canvas.Shaded(1.12f))
        .TaperedBox({0, 0, 0.06f}, {0.24f, 0.14f}, {0, 0.12f, 0.047f}, {0.262f, 0.13f}, 0.016f);
    const Vec3 roll{0, 0.145f, 0.04f};
    mesh.Paint(Color::Hex(0x62655c))
        .Tube({roll + Vec3{-0.175f, -0.025f, 0}, roll - kRight * 0.08f, roll + kRight * 0.08f,
               roll + Vec3{0.175f, -0.025f, 0}},
              0.043f, 7);
    mesh.Mirrored([&](float) {
        mesh.Paint(Palette::kLeather).Cylinder(roll + kRight * 0.06f, roll + kRight * 0.082f, 0.047f, 7);
        mesh.Beam({0.071f, 0.11f, 0.116f}, {0.071f, 0.01f, 0.132f}, {0.022f, 0.008f});
        mesh.Beam({0.071f, 0.01f, 0.132f}, {0.071f, -0.12f, 0.129f}, {0.022f, 0.008f}, kForward);
        mesh.Paint(Palette::kBrass).Box({0.071f, -0.03f, 0.134f}, {0.03f, 0.022f, 0.01f});
    });
}

void AddSatchel(MeshBuilder& mesh, const Outfit& outfit) {
    AddPouch(mesh, outfit.straps.Shaded(1.1f), {0.26f, 0.22f, 0.1f}, -0.01f);
    mesh.Paint(Palette::kLinen).Cylinder({0.06f, -0.14f, 0.1f}, {0.06f, -0.06f, 0.115f}, 0.036f, 7);
}

void AddCanister(MeshBuilder& mesh, const Outfit& outfit) {
    AddPouch(mesh, Color::Hex(0x6b6a4e), {0.2f, 0.15f, 0.075f}, -0.02f);
    const Vec3 low{-0.12f, -0.2f, 0.045f}, high{0.11f, -0.11f, 0.05f};
    mesh.Paint(outfit.hatColor.Shaded(1.15f)).Cylinder(low, high, 0.052f);
    // The lid starts at 82% of the length and runs 2% past the end, so the end faces never
    // coincide.
    mesh.Paint(outfit.hatColor.Shaded(0.75f))
        .Cylinder(Lerp(low, high, 0.82f), high + (high - low) * 0.02f, 0.057f);
}

void AddStraps(MeshBuilder& mesh, const Outfit& outfit, const TrunkShape& shape) {
    mesh.Paint(outfit.straps);
    // The cross belt goes from one hip over the opposite shoulder, so it is not mirrored; the
    // other harnesses have a strap on each side.
    if (outfit.harness == Harness::CrossBelt) {
        AddStrap(mesh, shape, -0.1f, 0.105f, -0.1f, 0.04f);
    } else {
        const float width = outfit.harness == Harness::Braces ? 0.028f : 0.042f;
        mesh.Mirrored([&](float) { AddStrap(mesh, shape, 0.075f, 0.11f, 0.025f, width); });
    }
}

void AddBeltGear(MeshBuilder& mesh, const Outfit& outfit, const TrunkShape& shape) {
    const bool tan = outfit.straps.r > 0.4f;
    if (outfit.holster) {
        const auto hip = mesh.At(shape.Mount(105, kBelt));
        AddHolster(mesh, tan ? Palette::kLeather : outfit.straps);
    }
    // Pouches, canteen and bag belong to webbing alone; other harnesses carry at most the holster
    // here.
    if (outfit.harness != Harness::Webbing) return;
    for (const float bearing : {-58.0f, -33.0f, 33.0f, 58.0f}) {
        const auto place = mesh.At(shape.Mount(bearing, kBelt));
        AddPouch(mesh, outfit.straps.Shaded(1.08f), {0.062f, 0.095f, 0.048f}, 0.005f);
    }
    {
        // The block ends this frame before the next mount; otherwise the bag would be placed
        // relative to the canteen.
        const auto place = mesh.At(shape.Mount(-135, kBelt));
        AddCanteen(mesh, tan ? outfit.straps.Shaded(0.75f) : Palette::kLeather);
    }
    const auto place = mesh.At(shape.Mount(148, kBelt));
    AddPouch(mesh, tan ? outfit.straps : Palette::kKhaki.Shaded(0.75f), {0.12f, 0.11f, 0.06f}, 0.04f);
}

}  // namespace

void AddGear(MeshBuilder& mesh, const Outfit& outfit) {
    // Without a harness the belt, holster and load are left out too, whatever the outfit says
    // about them.
    if (outfit.harness == Harness::None) return;
    const TrunkShape shape(outfit.girth);
    const size_t first = mesh.mesh().vertices.size();
    AddStraps(mesh, outfit, shape);
    // This skins from `first` to the end of the mesh, so nothing but the straps may be added in
    // between, and the belt has to come later.
    TrunkShape::SkinFrom(mesh.mesh(), first);

    mesh.Skin(OnBone(Human::Hips));
    AddBelt(mesh, outfit.straps, shape);
    AddBeltGear(mesh, outfit, shape);

    mesh.Skin(OnBones(Human::Spine, Human::Chest, 0.85f));
    const auto back = mesh.At(shape.Mount(180, 1.32f));
    switch (outfit.load) {
        case Load::Haversack: return AddHaversack(mesh, outfit);
        case Load::Satchel: return AddSatchel(mesh, outfit);
        case Load::Canister: return AddCanister(mesh, outfit);
        case Load::None: return;
    }
}

}  // namespace bw
