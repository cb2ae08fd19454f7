#pragma once

#include <utility>
#include <vector>

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"

namespace bw {

/// A stretch along one axis of a gun, in centimetres.
struct Stretch {
    float from;
    float to;
};

/// The parts that guns are put together from. Guns are drawn from the side, in centimetres: a point is
/// (along the barrel, up), measured from the middle of the right fist.
class Gunsmith {
public:
    static constexpr float kCentimetre = 0.01f;
    static constexpr Color kBlued = Color::Hex(0x454a52);
    static constexpr Color kBlack = Color::Hex(0x2b2d31);
    static constexpr Color kWorn = Color::Hex(0x626972);
    static constexpr Color kWalnut = Palette::kWalnut;
    static constexpr Color kBeech = Color::Hex(0x85603e);
    static constexpr Color kResin = Color::Hex(0x45302a);

    /// `bore` is the height of the barrel's axis.
    explicit Gunsmith(float bore) : bore_(bore) {}

    /// A side view given a width.
    void Slab(Color color, const Outline& side, float width);
    void Block(Color color, Stretch along, Stretch up, float width, float sideways = 0);
    void Rod(Color color, Vec2 from, Vec2 to, float radius, float sideways = 0);
    /// A round part on the barrel's axis.
    void Sleeve(Color color, Stretch along, float radius);
    /// A disc that faces along the barrel.
    void Drum(Color color, Vec2 center, float radius, float depth);
    /// Dark cooling slots down both sides of a jacket.
    void Vents(Stretch along, int count, float width);

    /// Also sets the muzzle.
    void Barrel(Stretch along, float radius);
    /// A cone that lengthens the barrel.
    void FlashHider(float length, float radius);
    /// Marks the ejection port on the right side.
    void Port(Vec2 at, float sideways);
    void BoltHandle(Vec2 at, float sideways);
    void Sights(float rear, float front, float height);
    void Scope(Stretch along, float radius);
    /// Folded forward or back along the barrel.
    void Bipod(Stretch along);
    void Sling(Vec2 from, Vec2 to);
    /// A guard with its trigger, under a frame at the given height.
    void Trigger(float frame);
    /// `rake` is how far its heel lies behind its top.
    void Handle(Color color, float rake = 3);
    /// `curve` is how far its foot lies ahead of its top.
    void Magazine(Vec2 top, Vec2 size, float curve = 0);
    /// A butt behind a handle; `drop` is how far it slopes down.
    void Butt(Color color, float from, float drop);
    /// One piece of wood from the butt to `front`, gripped at its wrist.
    void FullStock(Color color, float front);

    // In metres.
    Vec3 muzzle() const { return Vec3{0, bore_, muzzle_} * kCentimetre; }
    Vec3 port() const { return port_ * kCentimetre; }
    /// Of the top of the front sight, or of the scope, above the bore.
    float sightsAbove() const { return sights_ * kCentimetre; }

    struct Meshes {
        MeshPtr whole;
        /// What a reload takes out and what it leaves in the hands; none of either without a magazine.
        MeshPtr magazine, withoutMagazine;
    };
    Meshes FinishParts();
    MeshPtr Finish() { return FinishParts().whole; }

private:
    MeshBuilder mesh_;
    float bore_;
    float muzzle_ = 0;
    Vec3 port_;
    float sights_ = 0;
    std::vector<std::pair<std::size_t, std::size_t>> magazineIndices_;  ///< From and to.
};

}  // namespace bw
