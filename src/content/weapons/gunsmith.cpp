/*
 * Builds a gun from parts given in centimetres in a side view, with the fist at the origin. Slab,
 * Block and Rod do the basic shaping, and most of the other parts are made from them. Along the
 * way the object remembers the muzzle, the port, the sight height and which indices belong to
 * magazines. FinishParts comes last: it converts to metres and splits off the magazine.
 */
#include "content/weapons/gunsmith.h"

#include <algorithm>

namespace bw {
namespace {

// The side view's x becomes z, along the barrel; its y stays up.
Vec3 InSpace(Vec2 side, float sideways = 0) {
    return {sideways, side.y, side.x};
}

}  // namespace

void Gunsmith::Slab(Color color, const Outline& side, float width) {
    constexpr float kThinnestBevelled = 2.5f;
    const auto sideView = mesh_.At({}, {0, -90, 0});
    // Thin plates keep sharp edges: a width of 2.4 gets no bevel, while 3.1 gets 0.16 * 3.1, about
    // 0.5.
    mesh_.Paint(color).Extrude(side, width, width < kThinnestBevelled ? 0 : width * 0.16f);
}

void Gunsmith::Block(Color color, Stretch along, Stretch up, float width, float sideways) {
    const Vec2 size{width, up.to - up.from};
    const float least = std::min(size.x, size.y), middle = (up.from + up.to) / 2;
    // Corners are rounded by a fifth of the smaller side, 0.54 for a slide 2.7 wide and 3.1 high,
    // and stay square when that side is under 2.
    const Outline section = Rectangle(size, least < 2 ? 0 : least * 0.2f);
    mesh_.Paint(color).Loft({Ring::Upright(section, {sideways, middle, along.from}),
                             Ring::Upright(section, {sideways, middle, along.to})});
}

void Gunsmith::Rod(Color color, Vec2 from, Vec2 to, float radius, float sideways) {
    mesh_.Paint(color).Cylinder(InSpace(from, sideways), InSpace(to, sideways), radius, radius < 1 ? 5 : 8);
}

void Gunsmith::Sleeve(Color color, Stretch along, float radius) {
    Rod(color, {along.from, bore_}, {along.to, bore_}, radius);
}

void Gunsmith::Drum(Color color, Vec2 center, float radius, float depth) {
    // Turns the lathe's axis from upright to lie along the barrel. The rim is bevelled by 0.8 at
    // each end, so the depth must exceed 1.6.
    const auto upright = mesh_.At(InSpace(center), {90, 0, 0});
    const float half = depth / 2;
    mesh_.Paint(color).Lathe(
        {{radius - 1, -half}, {radius, 0.8f - half}, {radius, half - 0.8f}, {radius - 1, half}}, 12);
}

void Gunsmith::Vents(Stretch along, int count, float width) {
    const float pitch = (along.to - along.from) / count;
    for (int i = 0; i < count; ++i) {
        // Slots are centred in equal shares: 4 between 25 and 38 have a pitch of 3.25 and start at
        // 26.625.
        const Vec2 center{along.from + pitch * (i + 0.5f), bore_};
        mesh_.Paint(Palette::kSoot.Shaded(0.6f)).Box(InSpace(center), {width + 0.15f, 1.2f, pitch * 0.6f});
    }
}

void Gunsmith::Barrel(Stretch along, float radius) {
    Sleeve(kBlued, along, radius);
    // A dark plug stands 0.05 out of the end, or the barrel's own cap would hide it.
    Sleeve(Palette::kSoot.Shaded(0.4f), {along.to - 1, along.to + 0.05f}, radius * 0.6f);
    muzzle_ = along.to;
}

void Gunsmith::FlashHider(float length, float radius) {
    // Begins 1 cm inside the barrel and moves the muzzle on, so Barrel must come first.
    mesh_.Paint(kBlack).Cone({0, bore_, muzzle_ - 1}, {0, bore_, muzzle_ + length}, radius * 0.6f, radius);
    muzzle_ += length;
}

void Gunsmith::Port(Vec2 at, float sideways) {
    port_ = InSpace(at, sideways);
    mesh_.Paint(kWorn.Shaded(1.25f)).Box(port_, {0.4f, 1.2f, 3.5f});
}

void Gunsmith::BoltHandle(Vec2 at, float sideways) {
    // Still in centimetres, so subtracting kUp drops the knob by 1 cm.
    const Vec3 knob = InSpace(at, sideways) - kUp;
    mesh_.Paint(kWorn).Cylinder(InSpace(at), knob, 0.45f, 4);
    mesh_.Ellipsoid(knob, Vec3{1}, 5, 3);
}

void Gunsmith::Sights(float rear, float front, float height) {
    const float top = bore_ + height;
    // Keeps the greater height, so Sights and Scope may be called in either order.
    sights_ = std::max(sights_, height);
    Slab(kBlack, {{rear - 1, bore_}, {rear - 1, top}, {rear, top}, {rear + 2, bore_}}, 1.4f);
    Slab(kBlack, {{front - 1.5f, bore_}, {front - 0.5f, top}, {front + 0.3f, top}, {front + 0.6f, bore_}},
         0.7f);
}

void Gunsmith::Scope(Stretch along, float radius) {
    const float axis = bore_ + 5.2f, length = along.to - along.from;
    sights_ = std::max(sights_, axis + radius - bore_);  // The eye looks along its top.
    for (const float share : {0.3f, 0.62f}) {
        const float mount = along.from + length * share;
        Block(kWorn, {mount - 0.8f, mount + 0.8f}, {bore_, axis}, 1.5f);
    }
    // The glass sticks out 0.1 beyond the tube at both ends, so that it shows as lenses.
    Rod(Color::Hex(0x6fa3b8), {along.from - 0.1f, axis}, {along.to + 0.1f, axis}, radius * 0.8f);
    const auto tube = mesh_.At(InSpace({along.from, axis}), {90, 0, 0});
    mesh_.Paint(kBlack).Lathe({{radius * 1.3f, 0},
                               {radius * 1.3f, length * 0.15f},
                               {radius, length * 0.22f},
                               {radius, length * 0.7f},
                               {radius * 1.55f, length * 0.82f},
                               {radius * 1.55f, length}},
                              8);
}

void Gunsmith::Bipod(Stretch along) {
    Sleeve(kBlack, {along.from - 1, along.from + 1}, 1.9f);
    mesh_.Mirrored([&](float) {
        // `along` runs from hinge to feet, which stand 8 below the bore and 3 out to each side.
        const Vec3 foot{3, bore_ - 8, along.to};
        mesh_.Paint(kBlack).Cylinder({0.8f, bore_ - 1.5f, along.from}, foot, 0.6f, 4);
        mesh_.Box(foot, {1.5f, 2.4f, 1});
    });
}

void Gunsmith::Sling(Vec2 from, Vec2 to) {
    constexpr int kPieces = 5;
    const float sag = Distance(from, to) * 0.11f;
    std::vector<Ring> rings;
    for (int i = 0; i <= kPieces; ++i) {
        const float t = static_cast<float>(i) / kPieces;
        // 4t(1 - t) is 0 at both ends and 1 halfway, so the strap meets its fixings exactly and
        // sags most in the middle, by 11% of its span.
        const Vec2 point = Lerp(from, to, t) - Vec2{0, sag * 4 * t * (1 - t)};
        rings.push_back(Ring::Upright(Rectangle({2.2f, 0.7f}), InSpace(point)));
    }
    mesh_.Paint(Palette::kLeather).Loft(rings);
}

void Gunsmith::Trigger(float frame) {
    // `frame` is the height of the gun's underside; the guard hangs 3.4 below it.
    const float low = frame - 3.4f;
    Slab(kBlack,
         {{1, low},
          {6, low},
          {7.2f, low + 1.2f},
          {7.2f, frame},
          {6.6f, frame},
          {6.6f, low + 1.5f},
          {5.7f, low + 0.6f},
          {1, low + 0.6f}},
         1);
    Slab(kWorn, {{3.2f, frame}, {4.2f, frame}, {4.6f, frame - 2.3f}, {3.6f, frame - 1.6f}}, 0.6f);
}

void Gunsmith::Handle(Color color, float rake) {
    // Half the rake moves the top forward and half moves the foot back, so the grip stays centred
    // on the fist.
    const float lean = rake / 2;
    Slab(color, {{lean - 2.6f, 4.5f}, {lean + 1.9f, 4.5f}, {2.1f - lean, -6}, {-2.7f - lean, -5.6f}}, 3.1f);
}

void Gunsmith::Magazine(Vec2 top, Vec2 size, float curve) {
    Outline front, back;
    for (const float t : {0.0f, 0.35f, 0.7f, 1.0f}) {
        const Vec2 middle = top + Vec2{curve * t * t, -size.y * t};
        // This is square to the curve at t, so the magazine keeps its thickness as it bends
        // forward.
        const Vec2 across = Normalized(Vec2{size.y, 2 * curve * t}) * (size.x / 2);
        front.push_back(middle + across);
        back.push_back(middle - across);
    }
    // Down the front and back up the rear gives one closed outline.
    front.insert(front.end(), back.rbegin(), back.rend());
    const std::size_t from = mesh_.mesh().indices.size();
    Slab(kBlack, front, 2.4f);
    // Slab's indices lie between the two sizes; FinishParts uses this range to separate the
    // magazine.
    magazineIndices_.emplace_back(from, mesh_.mesh().indices.size());
}

void Gunsmith::Butt(Color color, float from, float drop) {
    // A larger drop lowers the heel: at a bore of 7, a drop of 4.5 puts it at 3.5.
    const float heel = bore_ + 1 - drop;
    Slab(color,
         {{from, bore_ + 1},
          {from, bore_ - 3},
          {from - 7, heel - 4.5f},
          {-27, heel - 11.5f},
          {-27, heel},
          {from - 9, heel + 0.6f}},
         4);
    Block(kBlack, {-28, -26.8f}, {heel - 11.6f, heel + 0.1f}, 3.8f);
}

void Gunsmith::FullStock(Color color, float front) {
    Slab(color,
         {{-27, 3.2f},
          {-9, 3.8f},
          {-5, 2.2f},
          {-1, 3.4f},
          {3, 6.6f},
          {front, 6.6f},
          {front, 4},
          {std::min(front - 1, 24.0f), 1.8f},
          {6, 1},
          {2, -0.8f},
          {-2, -4},
          {-5.5f, -3.2f},
          {-27, -9}},
         4.2f);
    Block(kBlack, {-28, -26.8f}, {-9.1f, 3.3f}, 4);
    Trigger(1);
}

Gunsmith::Meshes Gunsmith::FinishParts() {
    // Scales in place, so this may run only once per gun.
    for (Vertex& vertex : mesh_.mesh().vertices) vertex.position *= kCentimetre;
    if (magazineIndices_.empty()) return {mesh_.Finish(), nullptr, nullptr};

    const Mesh& whole = mesh_.mesh();
    Mesh magazine, rest;
    // Both halves keep all the vertices, so the indices stay valid without renumbering; only the
    // index lists are divided.
    magazine.vertices = rest.vertices = whole.vertices;
    for (std::size_t index = 0; index < whole.indices.size(); ++index) {
        const bool taken = std::ranges::any_of(magazineIndices_, [index](const auto& stretch) {
            return index >= stretch.first && index < stretch.second;
        });
        (taken ? magazine : rest).indices.push_back(whole.indices[index]);
    }
    return {mesh_.Finish(), std::make_shared<const Mesh>(std::move(magazine)),
            std::make_shared<const Mesh>(std::move(rest))};
}

}  // namespace bw
