// Side views of the rig's own guns, drawn as the shop's are: in centimetres from the middle of the right
// fist, along the barrel and up.
#include "content/rig/rig_guns.h"

#include <array>
#include <optional>

#include "content/weapons/gun_drawings.h"
#include "content/weapons/gunsmith.h"

namespace bw {
namespace {

constexpr Color kBlued = Gunsmith::kBlued, kDark = Gunsmith::kBlack, kWorn = Gunsmith::kWorn;
constexpr Color kWalnut = Gunsmith::kWalnut, kResin = Gunsmith::kResin;

/// Of the front sight above the bore, in centimetres.
constexpr float kRevolverSights = 3.5f, kTrenchGunSights = 3.5f, kLauncherSights = 8.5f, kRotarySights = 5;
// The track's end is also the crossbow's muzzle. DrawCrossbow writes the same 50 out in its track
// blocks, so change them together.
constexpr float kCrossbowSights = 3, kCrossbowTrackEnd = 50;
// Shared by the receiver, the muzzle and the separate barrel mesh, which must agree on where the
// barrels begin and end.
constexpr float kRotaryBarrelFrom = 17, kRotaryBarrelTo = 66;

/// A six-shot revolver; `heavy` gives the longer, larger one.
void DrawRevolver(Gunsmith& gun, bool heavy) {
    const float drum = heavy ? 2.4f : 2.1f, barrel = heavy ? 21.0f : 15.5f;
    gun.Handle(heavy ? kResin : kWalnut, 4.5f);
    gun.Trigger(3.6f);
    // Three blocks make the frame: one behind the drum, one below it and a strap above, with the
    // drum showing between them.
    gun.Block(kBlued, {-3.8f, 0.6f}, {3.4f, 8.6f}, 2.8f);
    gun.Block(kBlued, {0, 5.2f}, {3.2f, 4.4f}, 2.4f);
    gun.Block(kBlued, {-0.5f, 5.5f}, {8.1f, 8.7f}, 1.8f);
    gun.Drum(kWorn, {2.6f, kPistolBore}, drum, 4.8f);
    gun.Rod(kDark, {-3.6f, 7.6f}, {-5.2f, 9.2f}, 0.6f);
    gun.Barrel({5, barrel}, heavy ? 1 : 0.85f);
    // The rib under the barrel stops 1.5 cm short of the muzzle, at 14 cm on the light gun and
    // 19.5 cm on the heavy one.
    gun.Block(kBlued, {5, barrel - 1.5f}, {4.3f, 5.4f}, 1.6f);
    gun.Sights(-2.5f, barrel - 1, kRevolverSights);
}

/// A pump gun with a tube under its barrel and a vented guard over it.
void DrawTrenchGun(Gunsmith& gun) {
    gun.FullStock(kWalnut, 4);
    gun.Block(kBlued, {0, 21}, {3, 9.6f}, 3.8f);
    gun.Rod(kBlued, {21, 4.2f}, {62, 4.2f}, 1.1f);
    gun.Block(kWalnut.Shaded(1.1f), {29, 45}, {2.4f, 6}, 4.4f);
    // Five dark grooves, at 30, 33, 36, 39 and 42 cm. Each is a little larger than the wooden grip
    // on every side, or it would be buried in the wood.
    for (float rib = 30; rib < 45; rib += 3) gun.Block(kDark, {rib, rib + 0.6f}, {2.3f, 6.1f}, 4.5f);
    gun.Barrel({21, 68}, 1.2f);
    gun.Sleeve(kDark, {22, 52}, 1.9f);
    gun.Vents({23, 51}, 6, 3.4f);
    gun.Block(kDark, {62, 64}, {3, 8.8f}, 3);
    gun.Sights(3, 67, kTrenchGunSights);
    gun.Port({12, 7.8f}, 2);
}

/// A six-shot grenade launcher with a drum that turns round its barrel.
void DrawRevolvingLauncher(Gunsmith& gun) {
    const float bore = kLongGunBore;
    gun.Butt(kDark, -9, 3);
    gun.Handle(kResin);
    gun.Trigger(3.2f);
    gun.Block(kBlued, {-10, 2}, {2, 10}, 4);
    gun.Drum(kBlued, {8, bore}, 6.8f, 11);
    // Narrower than the first drum but 0.6 cm longer, so that its dark faces show at both ends.
    gun.Drum(kDark, {8, bore}, 5.6f, 11.6f);
    gun.Barrel({13, 42}, 2.4f);
    gun.Sleeve(kDark, {14, 18}, 3.2f);
    gun.Rod(kDark, {26, bore - 2}, {26, bore - 9}, 1.5f);
    // The rail passes over the drum: its underside is 7.3 cm above the bore and the drum reaches
    // 6.8 cm. The sights, at 8.5 cm, just clear its top.
    gun.Block(kBlued, {-2, 40}, {bore + 7.3f, bore + 8}, 1.6f);
    gun.Sights(-1, 39, kLauncherSights);
    gun.Port({8, bore}, 7);
}

/// The receiver, grips and box of the rotary gun; its barrels are drawn apart.
void DrawRotaryGun(Gunsmith& gun) {
    const float bore = kLongGunBore;
    gun.Handle(kResin);
    gun.Trigger(3.2f);
    gun.Block(kBlued, {-16, kRotaryBarrelFrom}, {1, 11}, 8);
    gun.Block(kDark, {-20, -16}, {3, 10}, 6);
    // The box hangs 7 cm to the left, on the other side from the carrying handle.
    gun.Block(Palette::kOlive.Shaded(0.9f), {-2, 13}, {-9, 2}, 8, -7);
    // The carrying handle leans out to the right, clear of the sights.
    gun.Rod(kDark, {-4, 10}, {-4, 13.5f}, 0.7f, 4.5f);
    gun.Rod(kDark, {12, 10}, {12, 13.5f}, 0.7f, 4.5f);
    gun.Rod(kWorn, {-4.5f, 13.5f}, {12.5f, 13.5f}, 1, 4.5f);
    gun.Rod(kDark, {22, bore - 4}, {22, bore - 12}, 1.6f);
    // Starts 1 cm inside the receiver and covers the roots of the barrels, which are a mesh of
    // their own. The front sight stands on this sleeve, as the barrels beyond it turn.
    gun.Sleeve(kDark, {kRotaryBarrelFrom - 1, kRotaryBarrelFrom + 5}, 3.9f);
    gun.Sights(-10, kRotaryBarrelFrom + 3, kRotarySights);
    gun.Port({6, 4}, 4.2f);
}

/// A crossbow with a steel prod across its front and a track for the bolt on top.
void DrawCrossbow(Gunsmith& gun) {
    const float bore = kLongGunBore;
    gun.FullStock(kWalnut, 34);
    gun.Block(kWalnut.Shaded(0.85f), {6, 50}, {bore - 1.8f, bore}, 2.4f);
    gun.Block(kDark, {6, 50}, {bore - 0.2f, bore}, 0.6f);
    gun.Block(kWorn, {7, 11}, {bore, bore + 1.6f}, 3);
    gun.Block(kDark, {44, 48}, {bore - 2.4f, bore - 0.4f}, 5);
    // The prod is a sliver from the side; the last number makes it 46 cm wide across the gun. The
    // string behind it is 2 cm shorter.
    gun.Block(kBlued, {45, 47.5f}, {bore - 2.6f, bore - 0.6f}, 46);
    gun.Block(Palette::kLinen.Shaded(0.8f), {43.6f, 44}, {bore - 1.5f, bore - 1.2f}, 44);
    gun.Block(kDark, {50, 52}, {bore - 6, bore - 0.5f}, 1.2f);
    gun.Block(kDark, {50, 51}, {bore - 6.5f, bore - 5.5f}, 7);
    gun.Sights(9, 47, kCrossbowSights);
}

// What ModelOf needs to draw one gun. The functions are plain pointers, so an entry's lambda may
// capture nothing.
struct Design {
    Hold hold;
    float bore;
    void (*draw)(Gunsmith&);
};

// In the order of RigGun, whose value is the index here. A gun added to one must be added at the
// same place in the other.
const std::array<Design, 6> kDesigns{{
    {Hold::Pistol, kPistolBore, [](Gunsmith& gun) { DrawRevolver(gun, false); }},
    {Hold::Pistol, kPistolBore, [](Gunsmith& gun) { DrawRevolver(gun, true); }},
    {Hold::LongGun, kLongGunBore, DrawTrenchGun},
    {Hold::LongGun, kLongGunBore, DrawRevolvingLauncher},
    {Hold::LongGun, kLongGunBore, DrawRotaryGun},
    {Hold::LongGun, kLongGunBore, DrawCrossbow},
}};

}  // namespace

const GunModel& ModelOf(RigGun gun) {
    // An empty entry means not yet built. The array never moves or shrinks, so the references
    // handed out stay good.
    static std::array<std::optional<GunModel>, kDesigns.size()> models;
    const auto index = static_cast<size_t>(gun);
    // The checked access throws on a value outside the enum before kDesigns is indexed with it.
    if (!models.at(index)) {
        const Design& design = kDesigns[index];
        Gunsmith smith(design.bore);
        design.draw(smith);
        Vec3 muzzle = smith.muzzle();
        // These two guns draw no barrel, so the muzzle's distance is set by hand: 66 cm for the
        // rotary gun and 50 cm for the crossbow. Its height and side stay as the smith gives them.
        if (gun == RigGun::RotaryGun) muzzle.z = kRotaryBarrelTo * Gunsmith::kCentimetre;
        if (gun == RigGun::Crossbow) muzzle.z = kCrossbowTrackEnd * Gunsmith::kCentimetre;
        models[index] = GunModel{"",
                                 "",
                                 design.hold,
                                 smith.Finish(),
                                 muzzle,
                                 smith.port(),
                                 LeftGripOf(design.hold),
                                 smith.sightsAbove()};
    }
    return *models[index];
}

MeshPtr RotaryBarrelsMesh() {
    constexpr float kCm = Gunsmith::kCentimetre;
    const float from = kRotaryBarrelFrom * kCm, to = kRotaryBarrelTo * kCm;
    MeshBuilder mesh(17);
    mesh.Paint(Gunsmith::kBlued);
    for (int barrel = 0; barrel < 6; ++barrel) {
        // A barrel every 60 degrees, 2.2 cm from the axis. A sixth of a turn thus brings the next
        // barrel exactly to the place of the last, as the steps of BarrelSpinGraph expect.
        const float angle = Radians(60.0f * barrel);
        const Vec3 out{std::cos(angle) * 2.2f * kCm, std::sin(angle) * 2.2f * kCm, 0};
        mesh.Cylinder(out + Vec3{0, 0, from}, out + Vec3{0, 0, to}, 0.75f * kCm, 6);
        mesh.Paint(Palette::kSoot.Shaded(0.4f));
        // The dark bore stands half a millimetre out of the barrel's end; flush with it or further
        // in, it would not show clearly.
        mesh.Cylinder(out + Vec3{0, 0, to - 0.01f}, out + Vec3{0, 0, to + 0.0005f}, 0.45f * kCm, 6);
        // Paint holds until the next call, so without this the next barrel would come out black.
        mesh.Paint(Gunsmith::kBlued);
    }
    mesh.Paint(kDark);
    mesh.Cylinder({0, 0, from}, {0, 0, to - 0.02f}, 1.2f * kCm, 6);
    // Fractions of the barrels' length: 0.6 of the way from 17 to 66 cm is 46.4 cm. At 3.3 cm the
    // clamps reach past the barrels' outer edge, at 2.95 cm.
    for (const float clamp : {0.42f, 0.6f, 0.96f}) {
        const float at = Lerp(from, to, clamp);
        mesh.Cylinder({0, 0, at - 0.008f}, {0, 0, at + 0.008f}, 3.3f * kCm, 6);
    }
    return mesh.Finish();
}

MeshPtr CartridgeMesh(float radius) {
    MeshBuilder mesh(5);
    mesh.Paint(Palette::kBrass);
    mesh.Cylinder({0, 0, -0.004f}, {0, 0, 0.002f}, radius, 7);
    mesh.Paint(Palette::kBrass.Shaded(0.7f));
    // The primer sticks out half a millimetre behind the head, and its size follows the radius:
    // 1.5 mm for a 5 mm cartridge.
    mesh.Cylinder({0, 0, -0.0045f}, {0, 0, -0.0035f}, radius * 0.3f, 5);
    return mesh.Finish();
}

MeshPtr ShotgunShellMesh() {
    MeshBuilder mesh(6);
    mesh.Paint(Palette::kSignalRed.Shaded(0.9f));
    mesh.Cylinder({0, 0, 0.012f}, {0, 0, 0.065f}, 0.0105f, 8);
    mesh.Paint(Palette::kBrass);
    // The brass overlaps the red case by 2 mm and is half a millimetre wider, so no gap shows at
    // the seam. The origin is at the shell's base.
    mesh.Cylinder({0, 0, 0}, {0, 0, 0.014f}, 0.011f, 8);
    return mesh.Finish();
}

MeshPtr RifleClipMesh() {
    MeshBuilder mesh(8);
    mesh.Paint(Palette::kSteel);
    mesh.Box({0, 0, 0}, {0.012f, 0.04f, 0.055f}, 0.002f);
    mesh.Paint(Palette::kGunmetal);
    // A darker strip along the top edge, wider and longer than the body so that it stands out from
    // it.
    mesh.Box({0, 0.018f, 0}, {0.016f, 0.006f, 0.058f});
    return mesh.Finish();
}

// The parts meet end to end from -4 cm at the brass to 6 cm at the nose. The origin is the middle
// of the olive body, not of the whole round.
MeshPtr LauncherRoundMesh() {
    MeshBuilder mesh(9);
    mesh.Paint(Palette::kOlive).Vary(0.04f);
    mesh.Cylinder({0, 0, -0.03f}, {0, 0, 0.03f}, 0.02f, 8);
    mesh.Paint(Palette::kSignalYellow);
    mesh.Cylinder({0, 0, 0.03f}, {0, 0, 0.036f}, 0.02f, 8);
    mesh.Paint(Palette::kGunmetal);
    mesh.Cone({0, 0, 0.036f}, {0, 0, 0.06f}, 0.02f, 0.006f, 8);
    mesh.Paint(Palette::kBrass);
    mesh.Cylinder({0, 0, -0.04f}, {0, 0, -0.03f}, 0.021f, 8);
    return mesh.Finish();
}

}  // namespace bw
