// Side views of the guns. Every long gun has something to hold 29 cm ahead of the fist, just under
// the barrel, and its butt 28 cm behind it.
#include "content/weapons/gun_drawings.h"

#include "content/weapons/gunsmith.h"

namespace bw {
namespace {

constexpr Color kBlued = Gunsmith::kBlued, kDark = Gunsmith::kBlack, kWorn = Gunsmith::kWorn;
constexpr Color kWalnut = Gunsmith::kWalnut, kBeech = Gunsmith::kBeech, kResin = Gunsmith::kResin;

}  // namespace

// Positions are centimetres from the fist, first along the barrel, then up. Frame and slide
// overlap between 4.5 and 4.8 so no gap shows, and the barrel ends 0.6 past the slide, which puts
// the muzzle at 17.6.
void DrawServicePistol(Gunsmith& gun) {
    gun.Handle(kWalnut);
    gun.Trigger(3.6f);
    gun.Block(kDark, {-4.5f, 12}, {3.4f, 4.8f}, 2.4f);
    gun.Block(kWorn, {-3.2f, 17}, {4.5f, 7.6f}, 2.7f);
    gun.Rod(kDark, {-3, 5.5f}, {-4.8f, 7.6f}, 0.5f);
    gun.Barrel({16, 17.6f}, 0.9f);
    gun.Sights(-1.5f, 16, 2.2f);
    gun.Port({6, 6.6f}, 1.3f);
}

void DrawOfficerPistol(Gunsmith& gun) {
    gun.Handle(kResin, 3.6f);
    gun.Trigger(3.6f);
    gun.Block(kDark, {-3, 8.5f}, {3.3f, 4.8f}, 2.4f);
    // The outline steps down between 3 and 4 cm, so the barrel, whose top is at 6 + 0.9 = 6.9,
    // lies bare ahead of the step.
    gun.Slab(kBlued, {{-3.4f, 4.5f}, {9.5f, 4.5f}, {9.5f, 6.4f}, {4, 6.6f}, {3, 7.9f}, {-2.6f, 7.9f}}, 2.9f);
    gun.Rod(kDark, {-3, 5.5f}, {-4.5f, 7}, 0.6f);
    gun.Barrel({4, 18}, 0.9f);
    gun.Sights(-1, 17.2f, 2.3f);
    gun.Port({4, 6}, 1.4f);
}

void DrawBoxPistol(Gunsmith& gun) {
    gun.Slab(kBeech, {{-1, 4}, {2, 4}, {1.8f, -1}, {1.2f, -5.5f}, {-1, -6.6f}, {-3.4f, -5.2f}, {-2.6f, -1}},
             3.1f);
    gun.Trigger(3.2f);
    gun.Block(kBlued, {-3, 12.5f}, {3, 7.4f}, 2.6f);
    // The box ahead of the trigger starts at 7.2, just where the guard ends. As a plain Block it
    // isn't recorded as a magazine, so the model has no separate magazine mesh.
    gun.Block(kDark, {7.2f, 12}, {-3.5f, 3.5f}, 2.3f);
    gun.Rod(kWorn, {-2.8f, 6}, {-4.6f, 8.4f}, 0.7f);
    gun.Barrel({12, 26}, 0.8f);
    gun.Sights(1, 25.2f, 2.4f);
    gun.Port({9, 6.4f}, 1.2f);
}

void DrawPocketPistol(Gunsmith& gun) {
    gun.Handle(Color::Hex(0x63352b), 1.8f);
    gun.Trigger(3.6f);
    gun.Slab(kBlued, {{-3.6f, 3.4f}, {8, 3.4f}, {12.5f, 5}, {12.5f, 7.3f}, {-2.2f, 7.5f}}, 2.7f);
    // Caps the foot of the grip, which ends between -6 and -5.6 cm. It too is a Block, so it never
    // comes off the model.
    gun.Block(kDark, {-3.4f, 1.8f}, {-6.7f, -5.6f}, 2.6f);
    gun.Barrel({12, 13}, 0.8f);
    gun.Sights(-1, 11.8f, 2);
    gun.Port({4.5f, 6.3f}, 1.3f);
}

void DrawTogglePistol(Gunsmith& gun) {
    // A rake of 6 carries the grip's front edge from 4.9 cm at the top back to -0.9 at the foot.
    gun.Handle(kBeech, 6);
    gun.Trigger(3.6f);
    gun.Slab(kBlued, {{-4.5f, 4.2f}, {0, 3.3f}, {8, 3.3f}, {8.5f, 7.2f}, {-3.5f, 7}}, 2.6f);
    // At 3.6 wide against the frame's 2.6, this stands out half a centimetre on each side.
    gun.Block(kWorn, {-2.6f, 0}, {6.3f, 8.7f}, 3.6f);
    gun.Sleeve(kBlued, {8, 10.5f}, 1.15f);
    gun.Barrel({10, 21}, 0.75f);
    gun.Sights(-3, 20.2f, 2);
    gun.Port({4, 6.4f}, 1.2f);
}

void DrawFoldingSubmachineGun(Gunsmith& gun) {
    gun.Handle(kResin);
    gun.Trigger(3.4f);
    gun.Sleeve(kBlued, {-5, 33}, 2);
    gun.Block(kResin, {-3, 17}, {3, 6.6f}, 4.4f);
    gun.Block(kBlued, {17, 22.5f}, {-1, 6}, 3.2f);
    // The top at 0 lies inside the housing, whose foot is at -1, so no gap opens between them, and
    // the housing stays when the magazine is taken out.
    gun.Magazine({19.8f, 0}, {3.4f, 18});
    gun.Block(kResin, {22.5f, 33}, {3.2f, 6.6f}, 4.2f);
    gun.Barrel({33, 52}, 1);
    gun.Slab(kDark, {{33, 6.4f}, {49, 6.4f}, {49, 3.4f}, {47, 4.8f}, {33, 4.8f}}, 1);
    // Two struts, one on each side, end at -27.5 inside the butt plate that the next line draws.
    for (const float side : {-1.7f, 1.7f}) gun.Rod(kWorn, {-3, 4.6f}, {-27.5f, 2.5f}, 0.6f, side);
    gun.Block(kWorn, {-28.2f, -27}, {-6, 3.6f}, 4.2f);
    gun.Sights(6, 50, 3.6f);
    // A negative offset puts the handle on the left, opposite the port.
    gun.BoltHandle({10, 8.2f}, -3.5f);
    gun.Port({19, 7.4f}, 1.8f);
}

void DrawDrumSubmachineGun(Gunsmith& gun) {
    gun.Handle(kWalnut);
    gun.Trigger(3.4f);
    gun.Butt(kWalnut, -5, 4.5f);
    gun.Block(kBlued, {-6, 22}, {3.2f, 9.2f}, 4);
    // Drum doesn't record a magazine as Magazine does, so this gun keeps its drum in its only
    // mesh.
    gun.Drum(kDark, {15, -3}, 7.6f, 5.5f);
    gun.Block(kWalnut, {22.5f, 39}, {2, 6}, 4.2f);
    gun.Barrel({22, 50}, 1.1f);
    // Each fin is 1.4 long on a pitch of 2.8, so the gaps are as wide as the fins.
    for (float fin = 23; fin < 37; fin += 2.8f) gun.Sleeve(kBlued, {fin, fin + 1.4f}, 1.8f);
    // Has to follow Barrel, whose muzzle at 50 it moves on to 54.
    gun.FlashHider(4, 1.6f);
    gun.Sights(-3, 51, 3.8f);
    gun.Port({15, 7.4f}, 1.9f);
}

void DrawSideFedSubmachineGun(Gunsmith& gun) {
    // FullStock draws the trigger and butt plate as well, so guns that use it call neither Trigger
    // nor Butt.
    gun.FullStock(kBeech, 33);
    gun.Sleeve(kBlued, {1, 22}, 2.1f);
    gun.Block(Palette::kBrass, {16, 22}, {5, 9}, 7, -2);
    // The magazine lies out to the left: 18 wide about -13, it runs from -22 to -4 and overlaps
    // the brass housing, which reaches -5.5.
    gun.Block(kDark, {17.2f, 20.8f}, {6.1f, 7.9f}, 18, -13);
    gun.Sleeve(kBlued, {22, 47}, 2.2f);
    gun.Vents({34, 46}, 3, 4.1f);
    gun.Barrel({46, 49}, 1);
    gun.Block(kDark, {42, 48}, {3.4f, 5}, 1);
    gun.Sights(5, 45, 3.8f);
    gun.BoltHandle({9, 8}, 4);
    gun.Port({19, 7.2f}, 2);
}

void DrawStampedSubmachineGun(Gunsmith& gun) {
    const Color paint = Color::Hex(0x565c50);
    gun.Handle(paint, 2.4f);
    gun.Trigger(3);
    gun.Sleeve(paint, {-4, 31}, 2.8f);
    gun.Block(paint, {0, 19}, {1.2f, 6}, 3.6f);
    gun.Magazine({16, 2}, {3.8f, 19});
    gun.Sleeve(kDark, {31, 33.5f}, 2.3f);
    gun.Barrel({33, 42}, 1);
    gun.FlashHider(6, 2.1f);
    // Three rods outline the wire stock: back along the top, down at the butt, and forward again
    // beneath.
    gun.Rod(kWorn, {-3, 6}, {-27.5f, 5}, 0.6f);
    gun.Rod(kWorn, {-27.5f, 5.4f}, {-27.5f, -4.5f}, 0.7f);
    gun.Rod(kWorn, {-27.5f, -4}, {-13, 5.4f}, 0.5f);
    gun.Sights(-2, 29, 4.2f);
    gun.Port({16, 7.6f}, 2.5f);
}

void DrawBattleRifle(Gunsmith& gun) {
    gun.FullStock(kWalnut, 62);
    gun.Block(kBlued, {2, 20}, {5.5f, 9}, 3.2f);
    gun.Block(kWalnut.Shaded(1.15f), {20, 61}, {6.4f, 8.9f}, 3.4f);
    // Bands are 4.4 wide over wood of 4.2, so they stand out 1 mm on each side.
    for (const float band : {43.0f, 61.0f}) gun.Block(kDark, {band, band + 1.6f}, {2.8f, 9.1f}, 4.4f);
    gun.Barrel({60, 78}, 1);
    gun.Rod(kDark, {62, 4.8f}, {74, 4.8f}, 0.9f);
    gun.Sights(4, 75, 3.6f);
    // The sling runs from the underside of the butt to the foot of the first band.
    gun.Sling({-20, -7}, {44, 2.8f});
    gun.Port({13, 8}, 1.5f);
}

void DrawScopedBoltRifle(Gunsmith& gun) {
    gun.FullStock(kBeech, 64);
    gun.Sleeve(kBlued, {0, 24}, 1.7f);
    gun.Block(kBeech.Shaded(0.9f), {30, 52}, {6.4f, 8.7f}, 3.2f);
    for (const float band : {51.0f, 62.5f}) gun.Block(kDark, {band, band + 1.8f}, {3.2f, 8.8f}, 4.4f);
    gun.Barrel({24, 80}, 0.95f);
    gun.BoltHandle({5, 7}, 5);
    gun.Scope({0, 24}, 1.3f);
    // The rear sight stands at 27, clear of the scope's front end at 24. The scope's 5.2 + 1.3 =
    // 6.5 remains the recorded sight height, because the greater value wins.
    gun.Sights(27, 78, 2.8f);
    gun.Sling({-20, -7}, {52, 3.2f});
    gun.Port({13, 7.4f}, 1.5f);
}

void DrawMarksmanRifle(Gunsmith& gun) {
    gun.FullStock(kWalnut.Shaded(0.75f), 46);
    gun.Block(Palette::kKhaki, {-23, -10}, {-1, 5.6f}, 4.8f);
    gun.Sleeve(kBlued, {0, 26}, 1.9f);
    gun.Magazine({14, 2}, {8, 7}, 1);
    gun.Barrel({24, 82}, 1.15f);
    gun.Sleeve(Palette::kKhaki, {49, 58}, 1.7f);
    gun.FlashHider(6, 1.8f);
    gun.BoltHandle({5, 7}, 5);
    // There are no iron sights here, so the scope alone sets the sight height, 5.2 + 1.5 = 6.7
    // above the bore.
    gun.Scope({-2, 34}, 1.5f);
    gun.Port({14, 7.4f}, 1.7f);
}

void DrawAutomaticCarbine(Gunsmith& gun) {
    gun.FullStock(kBeech.Shaded(1.1f), 43);
    gun.Block(kBlued, {2, 18}, {5.5f, 8.8f}, 3);
    gun.Block(kBeech, {19, 41}, {6.4f, 8.8f}, 3.2f);
    gun.Block(kDark, {39, 40.6f}, {3, 9}, 4.4f);
    // The curve of 5 carries the foot forward from 12 to 17 cm.
    gun.Magazine({12, 2}, {4.8f, 15}, 5);
    gun.Block(Palette::kOlive, {-23, -15}, {-5.5f, 3.8f}, 5.4f);
    gun.Barrel({40, 60}, 0.9f);
    gun.Sights(4, 58, 3.4f);
    gun.Port({12, 7.8f}, 1.4f);
}

void DrawAssaultRifle(Gunsmith& gun) {
    gun.Handle(kWalnut, 4);
    gun.Trigger(3.2f);
    gun.Butt(kWalnut, -5, 1);
    gun.Block(kBlued, {-6, 24}, {3, 10.2f}, 3.8f);
    gun.Block(kBlued, {11.5f, 19.5f}, {-0.5f, 4}, 3.3f);
    gun.Magazine({15.5f, 0}, {6, 19}, 7);
    gun.Block(kDark, {24, 39}, {3, 9}, 4.2f);
    gun.Vents({25, 38}, 4, 4.2f);
    gun.Rod(kBlued, {24, 9.8f}, {53, 9.8f}, 0.9f);
    // Joins the barrel to the rod above it, spanning 6 to 10.8 cm. The sights' top at 7 + 5.4 =
    // 12.4 clears both.
    gun.Block(kDark, {47, 49.5f}, {6, 10.8f}, 2.2f);
    gun.Barrel({38, 64}, 1);
    gun.Sights(15, 61, 5.4f);
    gun.Port({15, 7.6f}, 1.8f);
}

void DrawParatroopRifle(Gunsmith& gun) {
    gun.Handle(kResin, 7);
    gun.Trigger(3.8f);
    gun.Slab(kBlued, {{-7, 9}, {-7, 4.4f}, {-17, 3.4f}, {-28, -4.5f}, {-26.5f, 3}, {-28, 10}, {-18, 8.6f}},
             3.6f);
    gun.Block(kDark, {-8, 20}, {3.6f, 9.4f}, 3.8f);
    // Runs from -15 to -1 cm sideways, so it feeds from the left; the port is on the right.
    gun.Block(kBlued, {3, 11}, {5.8f, 8.2f}, 14, -8);
    gun.Block(kBeech, {20, 39}, {2.6f, 9}, 4.6f);
    gun.Vents({22, 37}, 5, 4.6f);
    gun.Barrel({38, 60}, 1.05f);
    gun.FlashHider(6, 1.8f);
    // This rod passes the muzzle, 72 against 60 + 6 = 66, but only Barrel and FlashHider move the
    // recorded muzzle.
    gun.Rod(kWorn, {42, 4.6f}, {72, 4.6f}, 0.45f);
    gun.Sights(-4, 54, 7);
    gun.Port({8, 7.4f}, 1.8f);
}

void DrawSquadAutomatic(Gunsmith& gun) {
    // The stock's wood stops at 8 cm; the Slab from 24 to 45 is the separate fore-end for the left
    // hand.
    gun.FullStock(kWalnut, 8);
    gun.Block(kBlued, {1, 24}, {1, 9.6f}, 4.4f);
    gun.Magazine({14.5f, 2}, {8, 11});
    gun.Slab(kWalnut, {{24, 7.6f}, {45, 7}, {45, 2.6f}, {24, 1}}, 5);
    gun.Rod(kDark, {45, 4.2f}, {64, 4.2f}, 1);
    gun.Barrel({24, 78}, 1.2f);
    gun.FlashHider(5, 1.7f);
    gun.Rod(kDark, {40, 7}, {38, 13}, 0.5f);
    gun.Rod(kWalnut, {38.5f, 13}, {29, 13}, 1.1f);
    // The feet at 53 lie behind the hinge at 74, so the legs are drawn folded back.
    gun.Bipod({74, 53});
    gun.Sights(4, 76, 4.4f);
    gun.Port({15, 7}, 2.1f);
}

void DrawMachineGun(Gunsmith& gun) {
    gun.Handle(kResin);
    gun.Trigger(3.2f);
    gun.Slab(kResin,
             {{-11, 9}, {-11, 4}, {-17, 3}, {-21, -3}, {-28, -4}, {-26.5f, 3}, {-28, 10.5f}, {-19, 8.2f}},
             4.2f);
    gun.Block(kBlued, {-12, 25}, {3, 9.8f}, 5);
    gun.Block(kDark, {2, 22}, {9.4f, 12}, 5.6f);
    gun.Block(Color::Hex(0x596048), {9, 20}, {-7, 4.5f}, 9, -5);
    for (const float height : {5.2f, 6.7f, 8.2f}) {
        // The rounds climb from the box towards the receiver: heights 5.2, 6.7 and 8.2 give
        // offsets of -5.92, -4.57 and -3.22. The lowest just rests on the box, 5.2 - 0.7 = 4.5.
        gun.Rod(Palette::kBrass, {11, height}, {18.5f, height}, 0.7f, height * 0.9f - 10.6f);
    }
    gun.Block(kBlued, {25, 68}, {3.8f, 9.6f}, 4.6f);
    gun.Vents({27, 66}, 7, 4.6f);
    gun.Barrel({67, 73}, 1.6f);
    gun.FlashHider(6, 2.5f);
    gun.Bipod({65, 42});
    gun.Sights(26, 66, 6);
    gun.Port({14, 5}, 2.4f);
}

void DrawRocketLauncher(Gunsmith& gun) {
    const Color paint = Palette::kOlive.Shaded(0.85f);
    gun.Handle(kWalnut, 2);
    gun.Trigger(4.4f);
    gun.Block(kDark, {-3, 27}, {4.2f, 8.6f}, 2.6f);
    // The front grip spans 20 to 24.4 cm, around the 22 cm at which LeftGripOf places the left
    // hand.
    gun.Slab(kWalnut, {{20, 5}, {24.4f, 5}, {24, -5}, {20, -5}}, 3.1f);
    gun.Slab(kWalnut, {{-10, 9}, {-12, 0}, {-15, 0}, {-17, 6}, {-28, 7}, {-28, 9}}, 3.4f);
    gun.Barrel({-62, 58}, 3.8f);
    // The paint covers the tube but for 4 cm at each end. The bands after it need larger radii,
    // 4.25 and 4.5, to show over 4.1.
    gun.Sleeve(paint, {-58, 54}, 4.1f);
    gun.Sleeve(Palette::kSignalYellow, {42, 45}, 4.25f);
    for (const float band : {-35.0f, -6.0f, 28.0f}) gun.Sleeve(kDark, {band, band + 2}, 4.5f);
    // Drum's axis follows the barrel, so here it makes a collar round the tube's rear end.
    gun.Drum(kDark, {-62, kLauncherBore}, 6, 4);
    gun.FlashHider(5, 6);
    gun.Block(kDark, {15, 16}, {12, 19}, 5, -6);
    gun.Sights(-1, 52, 7);
    gun.Port({-45, kLauncherBore}, 3.7f);
}

}  // namespace bw
