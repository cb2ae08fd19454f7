/*
 * Draws the icons as vector paths in a square of 100 units, with y running downward. Small helpers
 * stroke, mirror, turn and scale paths, the functions after them compose the more involved
 * pictures, and ShapeOf picks the picture for an icon. A Silhouette has three layers: the solid,
 * the holes cut from it, and an inlay painted back on top; a plain Path becomes the solid alone.
 * Nothing is kept between calls, so each call builds its shape again.
 */
#include "content/interface/icon_shapes.h"

#include <stdexcept>

namespace bw {
namespace {

const Vec2 kMiddle{kIconSize / 2};

// The commands run as in SVG path data: M moves, further pairs draw straight lines, Q and C draw
// curves and Z closes. A move with nothing after it is stroked to a dot, which the wheels of the
// tank and the cart rely on.
Path Line(std::string_view commands, float width) {
    return Path(commands).Stroked(width);
}

/// Filled, with its corners rounded off.
Path Soft(const Path& path, float rounding = 6) {
    // The stroke straddles the outline, so the result is also a little larger than the path's own
    // coordinates.
    return path + path.Stroked(rounding);
}

// The radius runs to the middle of the stroke: radius 29 with width 8 covers 25 to 33.
Path Ring(float radius, float width, Vec2 center = kMiddle) {
    return Path::Circle(center, radius).Stroked(width);
}

// Flips left and right about x = 50, so 22 becomes 78. This reverses the direction of the outline,
// which does no harm because the painter counts either direction alike.
Path Mirrored(const Path& path) {
    return path.Scaled({-1, 1}, kMiddle);
}

// Takes one side of a picture and adds its mirror image. The pause bar from 22 to 42 gains a twin
// from 58 to 78.
Path Symmetric(const Path& half) {
    return half + Mirrored(half);
}

// Turns clockwise about the middle of the square. The three layers go through the same turn, so
// holes and inlay stay in place on the solid.
Silhouette Turned(const Silhouette& shape, float degrees) {
    return shape.With([&](const Path& path) { return path.Turned(degrees, kMiddle); });
}

// Scales about the middle first and moves afterwards, so the offset is in units of the full square
// and is not shrunk by the scale.
Silhouette Placed(const Silhouette& shape, float scale, Vec2 offset = {}) {
    return shape.With([&](const Path& path) { return path.Scaled(Vec2{scale}, kMiddle).Moved(offset); });
}

// Merges layer by layer. A hole of one shape therefore also cuts the other's solid wherever they
// overlap, so shapes with holes need to be kept apart.
Silhouette operator+(const Silhouette& a, const Silhouette& b) {
    return {a.solid + b.solid, a.holes + b.holes, a.inlay + b.inlay};
}

// Strokes a figure from a head centre and three sets of lines. The head's size and the stroke
// widths are fixed here, so that the figures match whatever their pose.
Path Person(Vec2 head, std::string_view trunk, std::string_view arms, std::string_view legs) {
    return Path::Circle(head, 9.5f) + Line(trunk, 16) + Line(arms, 8.5f) + Line(legs, 10.5f);
}

/// A clockwise arrow that runs most of the way round.
Path TurningArrow(float radius, float width) {
    // The head points right with the middle of its back edge at the origin, and is moved to the
    // top of the ring. Angles count clockwise from the top, so the arc from 62 to 360 ends exactly
    // there. The last turn swings head and arc together by 20 degrees.
    const Path head = Path("M0 -15 19 0 0 15Z").Moved(kMiddle - Vec2{0, radius});
    return (Path::Arc(kMiddle, radius, 62, 360).Stroked(width) + head).Turned(20, kMiddle);
}

// Weapons.

Silhouette Cartridge() {
    // The two bars run from 30 to 70, wider than the case at 35 to 65, so they cut it right
    // across.
    return {Path("M50 2 Q60 14 60 32 L60 40 65 47 65 97 35 97 35 47 40 40 40 32 Q40 14 50 2Z"),
            Path::Box({30, 30}, {40, 3.5f}) + Path::Box({30, 86}, {40, 3.5f}) + Line("M43 53 43 78", 4)};
}

// At 0.82 a cartridge is 24.6 wide, so steps of 30 leave gaps of 5.4, and the row spans 7.7 to
// 92.3.
Silhouette Ammunition() {
    return Placed(Cartridge(), 0.82f, {-30, 0}) + Placed(Cartridge(), 0.82f) +
           Placed(Cartridge(), 0.82f, {30, 0});
}

Silhouette Pistol() {
    const Path body(
        "M12 24 16 24 17 20 22 20 23 24 86 24 88 20 92 20 93 24 96 24 96 41 72 41 70 46 42 46 "
        "37 58 33 83 8 83 6 79 17 48 Q17 42 7 41 L12 36Z");
    return {body + Line("M38 59 52 59 Q62 58 61 45", 4.5f) + Line("M48 45 Q47 50 50 53", 3.5f),
            Line("M22 29 20 36 M29 29 27 36 M36 29 34 36", 2.5f) + Path::Box({52, 28}, {16, 4}, 1)};
}

// The second pistol is made from the placed first one, so mirroring turns its offset of -11 into
// 11, and moving it down by 46 turns -22 into 24.
Silhouette TwinPistols() {
    const Silhouette upper = Placed(Pistol(), 0.76f, {-11, -22});
    return upper + upper.With([](const Path& path) { return Mirrored(path).Moved({0, 46}); });
}

// Shrinking and lifting the pistol brings its lowest point from 83 to 58.4, which clears the arrow
// that starts at 64. The arrow is drawn pointing right, for the next weapon, and mirrored for the
// previous one.
Silhouette ChangeWeapon(bool next) {
    const Path arrow = Line("M24 80 62 80", 9) + Path("M60 64 84 80 60 96Z");
    return Placed(Pistol(), 0.8f, {0, -18}) + (next ? arrow : Mirrored(arrow));
}

// Repeated sets copies at equal turns about the middle, here a quarter turn apart, so one tick
// drawn at the top is enough.
Path Scope() {
    return Ring(37, 7) + Line("M50 4 50 34", 5.5f).Repeated(4, kMiddle) + Path::Circle(kMiddle, 5);
}

// The sign is not moved to the lens, so its commands must already be centred on 41 41, as a bar
// from 28 to 54 is.
Path Magnifier(std::string_view sign) {
    return Ring(29, 8, {41, 41}) + Line("M66 66 87 87", 14) + Line(sign, 8);
}

// Drawn upright and longer than the square, from -6 to 105. The turn by 45 degrees lays it along
// the diagonal, where it fits: the tip at 41 -6 lands near 83 4.
Silhouette Knife() {
    const Path blade("M41 -6 Q62 12 62 34 L62 60 42 60 42 22 Q45 10 41 -6Z");
    const Path hilt = Path::Box({31, 62}, {40, 7}, 3) + Path::Box({43, 69}, {17, 36}, 6);
    return Turned(
        {blade + hilt, Line("M49 28 49 53", 3) + Line("M42 79 61 79 M42 87 61 87 M42 95 61 95", 2.2f)}, 45);
}

Silhouette Fist() {
    const Path knuckles = Path::Box({16, 17}, {17, 36}, 8) + Path::Box({33, 9}, {17, 40}, 8) +
                          Path::Box({50, 11}, {17, 40}, 8) + Path::Box({67, 19}, {17, 36}, 8);
    // The fingers touch at 33, 50 and 67, so without these cuts they would merge into one block.
    return {knuckles + Path("M16 40 84 40 84 58 Q83 70 70 78 L70 94 32 94 32 78 Q14 68 14 52Z"),
            Line("M33 12 33 42 M50 10 50 42 M67 14 67 50 M12 43 48 43 Q58 44 57 52 Q55 60 36 59", 3.5f)};
}

Silhouette Dynamite() {
    const Path sticks = Path::Box({17, 32}, {19, 64}, 4) + Path::Box({39, 28}, {19, 68}, 4) +
                        Path::Box({61, 32}, {19, 64}, 4);
    // The hole cuts a band across the sticks and the inlay fills it again 3.5 units in from its
    // upper and lower edges. The filled part also bridges the gaps between the sticks.
    return {sticks + Line("M48 28 Q48 8 68 14", 4.5f) + Path::Star({80, 15}, 14, 5.5f, 7),
            Path::Box({10, 53}, {80, 20}), Path::Box({13, 56.5f}, {71, 13}, 2)};
}

Silhouette Grenade() {
    // Stretching the circle by 1.25 about its own centre makes a body from 28.25 to 95.75 high in
    // the square without moving it.
    return {Path::Circle({48, 62}, 27).Scaled({1, 1.25f}, {48, 62}) + Path::Box({38, 10}, {20, 16}, 2) +
                Line("M54 14 Q84 18 85 64", 6) + Ring(9, 4, {27, 17}),
            Line("M20 47 76 47 M18 62 78 62 M20 77 76 77 M42 30 Q32 62 42 96 M54 30 Q64 62 54 96", 3)};
}

// Moves.

Path Dive(float degrees) {
    // Drawn pointing up, then turned clockwise as a whole: 90 points right, 180 down and 270 left.
    const Path arrow = Soft(Path("M50 7 86 45 64 45 64 62 36 62 36 45 14 45Z"), 4);
    return (arrow + Path::Box({34, 70}, {32, 10}, 2) + Path::Box({34, 86}, {32, 7}, 2))
        .Turned(degrees, kMiddle);
}

Path GetUp() {
    return Person({43, 15}, "M38 35 29 59", "M40 36 52 50 58 56", "M30 62 53 65 51 89 M29 62 26 88 6 89") +
           Line("M82 76 82 34", 9) + Path("M66 38 82 12 98 38Z");
}

Path Vault() {
    return Person({36, 13}, "M37 32 50 46", "M34 33 30 60 M41 30 62 24",
                  "M52 47 72 40 90 50 M52 48 70 54 86 66") +
           Path::Box({14, 67}, {46, 28}, 3);
}

Silhouette Shield() {
    const Path shield("M50 5 Q68 17 87 17 Q90 74 50 96 Q10 74 13 17 Q32 17 50 5Z");
    // The hole is the same outline at 0.8, which leaves a rim of matching form. The inlay fills
    // the right half inside it.
    return {shield, shield.Scaled(Vec2{0.8f}, kMiddle), Path("M50 20 Q62 27 75 28 Q74 66 50 81Z")};
}

Path PickUp() {
    return Line("M12 62 12 88 88 88 88 62", 9) + Soft(Path("M50 8 76 38 59 38 59 70 41 70 41 38 24 38Z"), 3);
}

Path Hourglass() {
    // One side of the glass is drawn and mirrored; the sand is already symmetric about x = 50 and
    // is added once.
    return Line("M22 9 78 9 M22 91 78 91", 9) + Symmetric(Line("M29 10 Q27 36 45 50 Q27 64 29 90", 5.5f)) +
           Path("M37 28 63 28 Q60 39 50 46 Q40 39 37 28Z M50 64 Q63 72 65 84 L35 84 Q37 72 50 64Z");
}

// What the player meets.

Silhouette Dog() {
    const Path head(
        "M30 4 44 26 50 8 58 30 Q66 34 69 42 L94 50 Q98 56 91 62 L66 63 86 70 Q84 76 76 76 L58 74 "
        "Q54 84 56 96 L6 80 Q14 52 26 34Z");
    return {head, Path("M53 41 62 43 60 48Z") + Line("M8 68 58 84", 4) + Path("M33 18 38 30 32 33Z")};
}

Silhouette Enemy() {
    const Path helmet("M4 58 Q14 50 14 36 Q17 7 49 7 Q79 7 82 33 L94 40 92 44 56 44 Q48 45 44 58Z");
    const Path face("M57 48 79 48 86 63 79 65 79 78 Q78 84 62 82 L62 94 28 94 33 62 47 62 Q50 49 57 48Z");
    return {helmet + face,
            Line("M47 60 67 84", 3.5f) + Line("M68 54 75 54", 3.5f) + Path::Circle({47, 27}, 3)};
}

Silhouette Skull() {
    // An eye and a gap between teeth are mirrored, so the eye at 35 gets its pair at 65. The nose
    // and the off-centre star stay outside Symmetric, or the star would appear twice.
    return {Path::Circle({50, 42}, 37) + Path::Box({30, 60}, {40, 34}, 7),
            Symmetric(Path::Circle({35, 49}, 10.5f) + Line("M43 83 43 96", 3.5f)) +
                Path("M50 60 56 72 44 72Z") + Path::Star({55, 23}, 11, 4.5f, 6)};
}

Silhouette Tank() {
    const Path turret =
        Path("M26 42 31 27 56 27 64 42Z") + Path::Box({36, 21}, {13, 7}, 2) + Line("M58 34 95 31", 6);
    // Five lone moves, 16 units apart, become round holes 11 across inside the track.
    return {turret + Path("M6 56 13 45 78 45 92 56Z") + Path::Box({4, 59}, {90, 23}, 11.5f),
            Line("M17 70.5 M33 70.5 M49 70.5 M65 70.5 M81 70.5", 11)};
}

/// A machine gun on its tripod over a wall of sandbags.
Silhouette Nest() {
    const Path gun = Path::Box({30, 20}, {34, 16}, 3) + Line("M62 25 95 22", 6) +
                     Line("M36 20 36 12 48 12", 4) + Line("M30 30 10 38", 8);
    const Path tripod = Line("M46 36 46 52 M46 40 30 56 M46 40 62 56", 5);
    const Path bags = Path::Box({4, 56}, {30, 18}, 9) + Path::Box({35, 56}, {30, 18}, 9) +
                      Path::Box({66, 56}, {30, 18}, 9) + Path::Box({18, 75}, {30, 18}, 9) +
                      Path::Box({50, 75}, {30, 18}, 9);
    return {gun + tripod + bags};
}

Silhouette SecurityCamera() {
    // The turn applies to the housing alone. The bracket and the hole are given where they end up,
    // so a different angle means moving the hole by hand.
    const Path body =
        (Path::Box({16, 22}, {58, 30}, 4) + Path("M77 31 92 24 92 50 77 43Z")).Turned(18, kMiddle);
    return {body + Line("M42 52 36 74 12 74", 7) + Path::Box({5, 58}, {9, 32}, 2), Path::Circle({32, 30}, 4)};
}

Silhouette FuelCan() {
    return {Soft(Path("M20 34 40 12 80 12 80 92 20 92Z")) + Line("M17 14 25 22", 12),
            Line("M47 21 72 21", 7) + Line("M33 44 67 80 M67 44 33 80", 5)};
}

Path Stopwatch() {
    // The hub sits below the middle to leave room for the button on top; the ring then ends at 95.
    const Vec2 hub{50, 57};
    return Ring(34, 8, hub) + Line("M40 7 60 7 M50 8 50 20 M76 29 83 22", 8) + Line("M50 36 50 57 63 66", 7);
}

Silhouette PointingHand() {
    // Strokes 14 wide at 40, 54, 67 and 80 touch or overlap, so the narrow cuts below are what
    // separate the fingers.
    return {Line("M40 11 40 60 M54 45 54 60 M67 48 67 62 M80 54 80 68 M17 58 36 80", 14) +
                Path("M33 55 87 62 Q88 82 77 96 L42 96 31 80Z"),
            Line("M47.3 36 47.3 56 M60.5 40 60.5 58 M73.5 44 73.5 61", 2.2f)};
}

// Menus.

Silhouette Gear() {
    // One tooth at the top is repeated at steps of 45 degrees. Its foot at 22 reaches inside the
    // disc, whose top is at 17, so no gap opens between them.
    return {Path::Circle(kMiddle, 33) + Soft(Path("M41 22 44 7 56 7 59 22Z"), 3).Repeated(8, kMiddle),
            Path::Circle(kMiddle, 15)};
}

Path Globe() {
    // The circle is squeezed before it is stroked, so the meridian keeps an even width of 5.
    // Squeezing the stroke would thin its sides.
    return Ring(41, 6.5f) + Path::Circle(kMiddle, 41).Scaled({0.45f, 1}, kMiddle).Stroked(5) +
           Line("M13 36 87 36 M13 64 87 64", 5);
}

Path Cart() {
    return Line("M6 14 20 14 33 68 82 68", 7.5f) + Soft(Path("M25 27 91 27 83 54 31 54Z"), 4) +
           Line("M39 85 M76 85", 16);
}

Path Speaker() {
    return Soft(Path("M8 38 26 38 48 17 48 83 26 62 8 62Z"), 4);
}

Path Notes() {
    return Path::Circle({24, 78}, 14) + Path::Circle({72, 68}, 14) + Line("M34 78 34 24 M82 68 82 14", 8) +
           Path("M30 19 86 7 86 27 30 39Z");
}

Silhouette Padlock() {
    return {Path::Box({17, 42}, {66, 52}, 8) + Line("M31 44 31 30 C31 4 69 4 69 30 L69 44", 10),
            Path::Circle({50, 62}, 8) + Line("M50 64 50 79", 7)};
}

}  // namespace

// Each named icon has its own case and there is no default, which lets a compiler warn when a new
// icon is left out.
Silhouette ShapeOf(Icon icon) {
    switch (icon) {
        case Icon::Fire: return Placed(Turned(Cartridge(), 45), 1.12f, {2, -2});
        // Half size keeps the cartridge within the ring, whose inner edge is at radius 35. Both
        // parts are shifted down a little.
        case Icon::Reload: return Placed(Cartridge(), 0.5f, {0, 2}) + TurningArrow(39, 8).Moved({0, 3});
        case Icon::Ammunition: return Ammunition();
        case Icon::Pistol: return Pistol();
        case Icon::TwinPistols: return TwinPistols();
        case Icon::NextWeapon: return ChangeWeapon(true);
        case Icon::PreviousWeapon: return ChangeWeapon(false);
        case Icon::Scope: return Scope();
        case Icon::ZoomIn: return Magnifier("M28 41 54 41 M41 28 41 54");
        case Icon::ZoomOut: return Magnifier("M28 41 54 41");
        case Icon::Knife: return Knife();
        case Icon::Melee: return Fist();
        case Icon::Bomb: return Dynamite();
        case Icon::Grenade: return Grenade();

        case Icon::DiveForward: return Dive(0);
        case Icon::DiveBack: return Dive(180);
        case Icon::DiveLeft: return Dive(270);
        case Icon::DiveRight: return Dive(90);
        case Icon::GetUp: return GetUp();
        case Icon::Run:
            return Person({68, 13}, "M57 32 45 54", "M58 31 70 46 86 40 M55 29 36 27 25 40",
                          "M46 56 66 68 57 90 M44 56 33 74 11 72");
        case Icon::Walk:
            return Person({53, 11}, "M51 31 48 54", "M53 30 60 46 72 53 M49 29 36 41 32 55",
                          "M49 56 61 73 66 93 M47 56 43 75 31 92");
        case Icon::Crouch:
            return Person({58, 20}, "M50 39 38 62", "M52 39 64 52 80 45",
                          "M39 65 63 67 61 89 M38 65 37 88 16 89");
        case Icon::Vault: return Vault();
        case Icon::Cover: return Shield();
        case Icon::PickUp: return PickUp();
        case Icon::SlowMotion: return Hourglass();

        case Icon::Dog: return Dog();
        // The bar is centred on the middle, so its quarter turns form a cross. The copies fall on
        // each other in pairs, which changes nothing because overlaps never cancel.
        case Icon::Health: return Path::Box({35, 9}, {30, 82}, 5).Repeated(4, kMiddle);
        case Icon::Enemy: return Enemy();
        case Icon::HeadShot: return Skull();
        case Icon::Hostage:
            return Person({50, 20}, "M50 41 50 60", "M46 39 27 30 29 9 M54 39 73 30 71 9",
                          "M46 62 41 92 M54 62 59 92");
        case Icon::Tank: return Tank();
        case Icon::Nest: return Nest();
        case Icon::Camera: return SecurityCamera();
        case Icon::Fuel: return FuelCan();
        case Icon::Egg:
            return {Path("M50 5 C70 5 85 42 85 62 C85 106 15 106 15 62 C15 42 30 5 50 5Z"),
                    Line("M14 52 32 60 42 47 56 61 67 48 86 56", 4)};
        case Icon::Objective:
            return Line("M20 9 20 92", 8) +
                   Path("M27 14 Q42 5 56 14 Q72 23 89 14 L89 54 Q72 63 56 54 Q42 45 27 54Z");
        case Icon::Timer: return Stopwatch();
        case Icon::Crosshair: return Line("M50 6 50 30", 5).Repeated(4, kMiddle) + Path::Circle(kMiddle, 4);
        case Icon::TargetLock:
            return Line("M10 32 10 10 32 10", 7).Repeated(4, kMiddle) + Path::Star(kMiddle, 14, 10, 4);
        case Icon::PainArc: return Path("M4 62 Q22 44 40 41 L50 24 60 41 Q78 44 96 62 Q50 44 4 62Z");
        case Icon::Arrow: return Soft(Path("M50 8 85 88 50 69 15 88Z"), 4);
        case Icon::Dot: return Path::Circle(kMiddle, 40);
        case Icon::Diamond:
            // Three nested diamonds: the solid leaves a rim, the hole a clear gap from 20 to 33,
            // and the inlay a filled centre.
            return {Path("M50 3 97 50 50 97 3 50Z"), Path("M50 20 80 50 50 80 20 50Z"),
                    Path("M50 33 67 50 50 67 33 50Z")};
        case Icon::Hand: return PointingHand();

        case Icon::Pause: return Symmetric(Path::Box({22, 15}, {20, 70}, 4));
        case Icon::Play: return Soft(Path("M28 15 86 50 28 85Z"), 8);
        case Icon::Skip:
            return Soft(Path("M10 24 42 50 10 76Z M46 24 78 50 46 76Z")) + Line("M87 24 87 76", 9);
        case Icon::Back: return Line("M62 14 28 50 62 86", 15);
        case Icon::Next: return Line("M38 14 72 50 38 86", 15);
        case Icon::Retry: return TurningArrow(34, 11).Moved({0, 3});
        case Icon::Home:
            return {Soft(Path("M50 10 92 50 79 50 79 87 21 87 21 50 8 50Z"), 4),
                    Path::Box({40, 60}, {20, 40}, 3)};
        // The square from 12 to 46 is turned to the other three corners, which leaves gaps of 8
        // between them.
        case Icon::Levels: return Path::Box({12, 12}, {34, 34}, 5).Repeated(4, kMiddle);
        case Icon::Shop: return Cart();
        case Icon::Settings: return Gear();
        case Icon::Language: return Globe();
        // The arc from 38 to 322 leaves 76 degrees open at the top for the upright. Both are
        // joined before stroking, so they share one width.
        case Icon::Quit: return (Path::Arc({50, 55}, 34, 38, 322) + Path("M50 10 50 48")).Stroked(11);
        case Icon::Sound:
            // Both waves are centred on 90 degrees, which faces right, away from the speaker.
            return Speaker() +
                   (Path::Arc(kMiddle, 20, 45, 135) + Path::Arc(kMiddle, 39, 42, 138)).Stroked(7.5f);
        case Icon::Muted: return Speaker() + Line("M65 37 91 63 M91 37 65 63", 8);
        case Icon::Music: return Notes();
        case Icon::Tick: return Line("M14 54 39 78 87 24", 16);
        case Icon::Cross: return Line("M21 21 79 79 M79 21 21 79", 15);
        case Icon::Lock: return Padlock();
        // A five-pointed star reaches higher above its centre than below it. With the centre at 54
        // and radius 46 it spans about 8 to 91 before rounding.
        case Icon::Star: return Soft(Path::Star({50, 54}, 46, 20, 5), 3);
        case Icon::Coin:
            return {Path::Circle(kMiddle, 45), Ring(35, 3.5f) + Path::Star({50, 51}, 25, 10.5f, 5)};
        case Icon::Count: break;
    }
    // Reached by Count and by a number outside the enum that was cast to Icon.
    throw std::invalid_argument("no such icon");
}

}  // namespace bw
