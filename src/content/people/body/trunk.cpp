/*
 * Builds the clothed trunk of a figure from an outfit, from the trouser seat up to the collar and
 * tie. AddTrunk makes one TrunkShape from the girth and hands it to the helpers that lay things on
 * the cloth, so that these follow a stout body too. The details on the front are separate layers
 * kept apart by their lifts, from 0.003 for the button strip to 0.016 for the lapels, which
 * therefore lie over the tie at 0.013. Bone weights come last, in one pass over the vertices added
 * here.
 */
#include "content/people/body/body_parts.h"
#include "content/people/body/trunk_shape.h"
#include "content/people/human_skeleton.h"

namespace bw {
namespace {

float HemHeight(Coat coat) {
    return coat == Coat::Greatcoat ? 0.5f : coat == Coat::Tunic ? 0.84f : TrunkShape::kBeltHeight;
}

void AddSeat(MeshBuilder& mesh, const Outfit& outfit, const TrunkShape& shape) {
    // Under a tunic or greatcoat the seat is drawn in by 0.015 so that it stays inside the skirt.
    // A shirt ends at the belt, where the seat meets it flush.
    const float ease = outfit.coat == Coat::Shirt ? 0 : -0.015f;
    mesh.Paint(outfit.trousers)
        .Loft({Ring::Level(Oval({0.1f, 0.07f}, 12), kUp * 0.83f), shape.RingAt(0.94f, ease - 0.008f),
               shape.RingAt(TrunkShape::kBeltHeight, ease)});
}

void AddCoat(MeshBuilder& mesh, const Outfit& outfit, const TrunkShape& shape) {
    const float hem = HemHeight(outfit.coat);
    std::vector<Ring> rings = shape.RingsFrom(hem);
    rings.front().color = outfit.cloth;
    // The lining starts 0.1 above the hem and 0.07 inside the cloth, so the loft runs down the
    // inside, turns at the hem and climbs the outside. It is inserted after the hem ring is
    // coloured, because front() would then be the lining.
    Ring lining = shape.RingAt(hem + 0.1f, -0.07f);
    lining.color = outfit.cloth.Shaded(0.5f);
    rings.insert(rings.begin(), lining);
    mesh.Loft(rings, Ends::Open);

    mesh.Paint(outfit.cloth.Shaded(0.84f));
    shape.AddBand(mesh, {0, hem}, {0, 1.48f}, 1, 0.026f, 0.003f);
    mesh.Paint(outfit.coat == Coat::Greatcoat ? outfit.insignia.value_or(Palette::kSteel) : Palette::kSteel);
    for (const float height : {1.14f, 1.23f, 1.32f, 1.41f}) {
        const Vec3 button = shape.PointAt({0, height}, 1);
        mesh.Cone(button, button + kForward * 0.012f, 0.014f, 0, 4);
    }
}

void AddPocket(MeshBuilder& mesh, const Outfit& outfit, const TrunkShape& shape, Vec2 top) {
    mesh.Paint(outfit.cloth.Shaded(1.07f));
    shape.AddBand(mesh, top - Vec2{0, 0.11f}, top, 1, 0.085f, 0.006f);
    mesh.Paint(outfit.cloth.Shaded(0.82f));
    shape.AddBand(mesh, top - Vec2{0, 0.03f}, top, 1, 0.093f, 0.01f);
}

void AddCollar(MeshBuilder& mesh, const Outfit& outfit) {
    const auto ring = [](Vec2 radii, float height) {
        return Ring::Level(Oval(radii, 8), {0, height, -0.004f}, FromEuler(17, 0, 0));
    };
    const float top = outfit.coat == Coat::Greatcoat ? 1.57f : 1.553f;
    mesh.Paint(outfit.collar)
        .Loft({ring({0.102f, 0.098f}, 1.503f), ring({0.072f, 0.076f}, top), ring({0.05f, 0.05f}, 1.53f)},
              Ends::Open);
}

void AddLapel(MeshBuilder& mesh, const Outfit& outfit, const TrunkShape& shape) {
    const float tip = outfit.coat == Coat::Greatcoat ? 1.33f : 1.44f;
    const auto at = [&](float x, float height) { return shape.PointAt({x, height}, 1, 0.016f); };
    mesh.Paint(outfit.collar)
        .Sheet({at(0.008f, 1.485f), at(0.075f, 1.505f), at(0.095f, 1.46f), at(0.04f, tip)});
}

void AddShoulderBoard(MeshBuilder& mesh, Color color) {
    mesh.Paint(color).Beam({0.09f, 1.527f, -0.01f}, {0.19f, 1.497f, -0.008f}, {0.042f, 0.012f});
}

}  // namespace

void AddTrunk(MeshBuilder& mesh, const Outfit& outfit) {
    const TrunkShape shape(outfit.girth);
    const size_t first = mesh.mesh().vertices.size();
    AddSeat(mesh, outfit, shape);
    AddCoat(mesh, outfit, shape);
    AddCollar(mesh, outfit);
    mesh.Mirrored([&](float) {
        AddLapel(mesh, outfit, shape);
        if (outfit.coat != Coat::Greatcoat) AddPocket(mesh, outfit, shape, {0.085f, 1.37f});
        // A shirt's hem at 1.05 is above the top of this pocket at 0.97, so the pocket would hang
        // below the cloth.
        if (outfit.coat != Coat::Shirt) AddPocket(mesh, outfit, shape, {0.1f, 0.97f});
        if (outfit.insignia && outfit.harness == Harness::CrossBelt) AddShoulderBoard(mesh, *outfit.insignia);
    });
    if (outfit.necktie) shape.AddBand(mesh.Paint(*outfit.necktie), {0, 1.3f}, {0, 1.49f}, 1, 0.036f, 0.013f);
    TrunkShape::SkinFrom(mesh.mesh(), first);
}

}  // namespace bw
