/*
 * Paints landscapes from back to front: sky, hills, a far and a near skyline, ground or water, and
 * the foreground. LandscapeOf turns a card into an environment, a weather and a seed, and
 * PaintLandscape takes its random numbers from one Rng made from that seed. The order of the draws
 * is therefore part of the look: adding, dropping or moving one changes whatever is drawn after
 * it. ChapterPicture keeps a sprite for each card, TitleBackdrop keeps its one sprite, and
 * ChapterBackdrop paints anew on every call.
 */
#include "content/frontend/pictures/chapter_pictures.h"

#include "content/frontend/pictures/skylines.h"
#include "content/interface/icon_shapes.h"
#include "content/scenery/skies.h"
#include "game/frontend/chapters/chapters.h"

namespace bw {
namespace {

// Heights are measured down from the top of a picture 340 units tall: land or water begins near
// 262 and the dark foreground near 322.
constexpr float kHorizon = 262;
constexpr float kForeground = 322;
// Twice the 760 by 340 units of the drawing, so one unit covers two pixels each way.
const IVec2 kBackdropPixels{1520, 680};

// One row of kEmblems belongs to one card, in card order. `mission` goes on the large medal and
// `detail` on the small one that overlaps its lower right.
struct Emblem {
    Icon mission;
    Icon detail;
};

// clang-format off
constexpr std::array<Emblem, kCardCount> kEmblems{{
    {Icon::Run, Icon::Pistol},          {Icon::Ammunition, Icon::Enemy},  {Icon::TwinPistols, Icon::Enemy},
    {Icon::Knife, Icon::Star},          {Icon::Hostage, Icon::Run},      {Icon::Tank, Icon::Tank},
    {Icon::Camera, Icon::Settings},     {Icon::Bomb, Icon::Fuel},         {Icon::Fuel, Icon::Crosshair},
    {Icon::Dog, Icon::Enemy},           {Icon::Scope, Icon::HeadShot},    {Icon::Settings, Icon::Hostage},
    {Icon::TargetLock, Icon::Tank},     {Icon::Timer, Icon::Run},         {Icon::Fuel, Icon::Fire},
    {Icon::Grenade, Icon::Walk},        {Icon::Egg, Icon::Crosshair},          {Icon::Hostage, Icon::Timer},
    {Icon::Tank, Icon::Fuel},           {Icon::Melee, Icon::Star},        {Icon::DiveForward, Icon::Crosshair},
    {Icon::Camera, Icon::Bomb},         {Icon::Cover, Icon::Dog},         {Icon::Ammunition, Icon::Fuel},
    {Icon::Tank, Icon::Objective},      {Icon::Crouch, Icon::Knife},      {Icon::Bomb, Icon::Timer},
    {Icon::Enemy, Icon::TwinPistols},   {Icon::Objective, Icon::Enemy},   {Icon::HeadShot, Icon::Ammunition},
    {Icon::Star, Icon::Bomb},           {Icon::Home, Icon::Tick},
}};
// clang-format on

struct Weather {
    Color zenith, horizon;
    Color sun;
    Color cloud;
    Color near;  ///< The skyline; what is farther off fades from this to the horizon's colour.
    Color windows;
    // With 0, PaintSky draws no stars and takes no random numbers for them.
    int stars = 0;
};

constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return Color::Hex(rgb, alpha);
}

/// Most levels are played in the morning, so that has several looks.
constexpr std::array<Weather, 4> kMornings{{
    {Hex(0x4f83b5), Hex(0xe9e3c4), Hex(0xfffbe6), Hex(0xffffff, 0.6f), Hex(0x2f3f47), Hex(0x8fa9b3)},
    {Hex(0x6b86ad), Hex(0xf6cfa4), Hex(0xfff3d6), Hex(0xffe9d6, 0.55f), Hex(0x3b3a48), Hex(0xc9a48a)},
    {Hex(0x4d8f9c), Hex(0xdfe8c8), Hex(0xffffea), Hex(0xf6fff4, 0.5f), Hex(0x27403c), Hex(0x86aa9c)},
    {Hex(0x8b9a9a), Hex(0xf3d88e), Hex(0xfffadf), Hex(0xfff2c8, 0.5f), Hex(0x403c2c), Hex(0xbba66e)},
}};
constexpr Weather kOvercast{Hex(0x59636e),       Hex(0xc3c7c2), Hex(0xe9e9df, 0.45f),
                            Hex(0x4c555f, 0.5f), Hex(0x2c3236), Hex(0x798488)};
constexpr Weather kDusk{Hex(0x35386a),       Hex(0xf5a45c), Hex(0xffe9b0),
                        Hex(0xd9776a, 0.5f), Hex(0x2a1f30), Hex(0xffc86a)};
constexpr Weather kNight{
    Hex(0x080e24), Hex(0x41598a), Hex(0xe9eef2), Hex(0x5a6b92, 0.35f), Hex(0x0e1424), Hex(0xf2c867), 90};

struct Landscape {
    Environment environment;
    Weather weather;
    int seed;
    // False leaves out the aircraft, the smoke and the obstacles.
    bool atWar = true;
};

Landscape LandscapeOf(int card) {
    const int level = card + 1;
    // A card that is not a level has no setting to look up, so it gets a peaceful port in a fixed
    // morning, with its number still as the seed.
    if (!IsLevel(level)) return {Environment::Port, kMornings[1], level, false};
    const LevelSetting& setting = SettingOfLevel(level);
    // The level's sky is an index into this array, so the order matters: 0 is a morning, 1
    // overcast, 2 dusk and 3 night, and anything higher throws. The card picks the morning, so
    // card 6 gets kMornings[2].
    const std::array weathers{kMornings[card % kMornings.size()], kOvercast, kDusk, kNight};
    return {setting.environment, weathers.at(setting.sky), level};
}

Path Band(float top, float bottom) {
    return Path::Box({0, top}, {kChapterPictureSize.x, bottom - top});
}

/// Everything below a line that wanders up to `height` above `baseY`.
Path Ridge(float baseY, float height, float stride, Rng& rng) {
    // Starts at the two bottom corners, right then left, and goes on from left to right along the
    // top, so that the outline encloses everything below it. The loop runs a stride further than
    // the width to bring the last point to the right edge or past it: a stride of 70 ends at 770,
    // where stopping at 700 would cut the corner off.
    std::vector<Vec2> line{kChapterPictureSize, {0, kChapterPictureSize.y}};
    for (float x = 0; x < kChapterPictureSize.x + stride; x += stride)
        line.emplace_back(x, baseY - rng.Float(0, height));
    Path ridge;
    ridge.lines = {line};
    return ridge;
}

/// So many thin rounded strips, anywhere between two heights.
Path Streaks(int count, float top, float bottom, Vec2 size, Rng& rng) {
    Path streaks;
    for (int i = 0; i < count; ++i) {
        // Starting up to a full length left of the picture lets strips run in over its edge. The
        // braces also fix the order of the two draws, x before y, which the arguments of a plain
        // call would not.
        const Vec2 corner{rng.Float(-size.x, kChapterPictureSize.x), rng.Float(top, bottom)};
        const Vec2 own = size * rng.Float(0.5f, 1);
        // Each streak is two overlapping boxes with round ends. At full size a 190 by 13 strip
        // gets a second one 95 long, set 57 to the right and 7.8 higher.
        streaks = streaks + Path::Box(corner, own, own.y / 2) +
                  Path::Box(corner + own * Vec2{0.3f, -0.6f}, own * Vec2{0.5f, 1}, own.y / 2);
    }
    return streaks;
}

void PaintSky(Painter& painter, const Weather& weather, Rng& rng) {
    const Vec2 sun{rng.Float(170, 450), rng.Float(70, 150)};
    const Ink gradient = Ink::Gradient({0, 0}, weather.zenith, {0, kHorizon - 30}, weather.horizon);
    painter.Fill(Band(0, kChapterPictureSize.y), gradient);
    // The glow fades to nothing at 150, the radius of the circle it fills, so no rim shows.
    painter.Fill(Path::Circle(sun, 150),
                 Ink::Glow(sun, 0, weather.sun.WithAlpha(0.4f), 150, weather.sun.WithAlpha(0)));
    Path lights = Path::Circle(sun, 24);
    for (int i = 0; i < weather.stars; ++i) {
        const Vec2 star{rng.Float(0, kChapterPictureSize.x), rng.Float(0, 180)};
        lights = lights + Path::Circle(star, rng.Float(0.4f, 1.1f));
    }
    painter.Fill(lights, weather.sun);
    painter.Fill(Streaks(8, 24, 160, {190, 13}, rng), weather.cloud);
}

void PaintSmoke(Painter& painter, const Skyline& skyline, Color color, Rng& rng) {
    Path smoke;
    for (Vec2 puff : skyline.chimneys) {
        // `puff` is a copy, so the chimney itself stays put. Puffs rise until they pass the top of
        // the picture, and each step grows with the radius, which keeps neighbours overlapping:
        // the first, of radius 4, climbs 2.8 and the next, of 5.3, climbs 3.71.
        for (float radius = 4; puff.y > 0; radius += 1.3f) {
            smoke = smoke + Path::Circle(puff, radius * rng.Float(0.85f, 1.15f));
            puff += Vec2{rng.Float(0.2f, 0.9f), -0.7f} * radius;
        }
    }
    painter.Fill(smoke, Ink::Gradient({0, 10}, color.WithAlpha(0), {0, kHorizon}, color.WithAlpha(0.6f)));
}

void PaintAircraft(Painter& painter, Color color, Rng& rng) {
    const Path aircraft(
        "M-13 -1 -14 -6 -11 -6 -8 -1.5 1 -2 4 -4 8 -2 13 -1 13 1.5 4 2 -2 8 -5 8 -2 2 -13 0.5Z");
    const Vec2 leader{rng.Float(200, 480), rng.Float(36, 80)};
    Path flight;
    for (const Vec2& place : {Vec2{0, 0}, Vec2{-38, -10}, Vec2{-30, 18}})
        flight = flight + aircraft.Moved(leader + place);
    // The three are turned as one about the leader, which keeps their formation.
    painter.Fill(flight.Turned(rng.Float(-12, 4), leader), color);
}

void PaintLandscape(Painter& painter, const Landscape& landscape) {
    const Weather& weather = landscape.weather;
    // 0 gives the colour of the near skyline and 1 that of the horizon, so a larger haze looks
    // farther off: 0.76 for the hills, 0.5 for the far row.
    const auto hazed = [&](float haze) { return Lerp(weather.near, weather.horizon, haze); };
    const float width = kChapterPictureSize.x;
    Rng rng(landscape.seed);

    PaintSky(painter, weather, rng);
    if (landscape.atWar) PaintAircraft(painter, hazed(0.2f), rng);
    painter.Fill(Ridge(kHorizon - 28, 44, 70, rng), hazed(0.76f));
    // The band fills the gap between the feet of the far row, at 248, and the horizon at 262. It
    // starts one unit higher so that no seam shows.
    painter.Fill(DrawSkyline(landscape.environment, width, kHorizon - 14, 0.6f, rng).outlines +
                     Band(kHorizon - 15, kHorizon),
                 hazed(0.5f));

    // Kept in a variable because several layers need it: smoke goes behind the outlines, windows
    // over them and, on water, a reflection below.
    const Skyline skyline = DrawSkyline(landscape.environment, width, kHorizon + 8, 1.12f, rng);
    if (landscape.atWar) PaintSmoke(painter, skyline, hazed(0.15f), rng);
    const bool water = landscape.environment == Environment::Port;
    painter.Fill(Band(kHorizon - 1, kChapterPictureSize.y),
                 Ink::Gradient({0, kHorizon}, hazed(water ? 0.7f : 0.3f), {0, kForeground},
                               water ? weather.zenith : hazed(0.12f)));
    painter.Fill(skyline.outlines + Band(kHorizon + 5, kHorizon + 10), weather.near);
    painter.Fill(skyline.windows, weather.windows);
    // Mirrors the row about y 271 and flattens it to 0.4, so a roof 50 above that line ends 20
    // below it.
    if (water)
        painter.Fill(skyline.outlines.Scaled({1, -0.4f}, {0, kHorizon + 9}), weather.near.WithAlpha(0.35f));
    painter.Fill(Streaks(22, kHorizon + 16, kForeground, {70, 1.6f}, rng),
                 weather.horizon.WithAlpha(water ? 0.5f : 0.14f));

    // Drawn in a statement of its own, because the operands of the + below may be evaluated in
    // either order and both would draw from `rng`.
    const Path obstacles = landscape.atWar ? DrawObstacles(width, kForeground, rng) : Path();
    painter.Fill(Ridge(kForeground + 4, 9, 26, rng) + obstacles, weather.near.Shaded(0.45f));
}

void PaintMedal(Painter& painter, Icon icon, Vec2 center, float radius, Color face) {
    const auto placed = [&](const Path& path) {
        // Scaling is about the origin, so the icon is centred there first and moved to the medal
        // last. It comes out 1.2 radii wide, 84 units on the medal of radius 70, which keeps the
        // corners of its square inside the face.
        return path.Moved(Vec2{-kIconSize / 2}).Scaled(Vec2{1.2f * radius / kIconSize}, {}).Moved(center);
    };
    // Each circle covers the middle of the one before, leaving a dark rim 3 wide and a gold one
    // 3.5 wide.
    painter.Fill(Path::Circle(center, radius + 3), Theme::kNight.WithAlpha(0.85f));
    painter.Fill(Path::Circle(center, radius), Theme::kGold);
    painter.Fill(Path::Circle(center, radius - 3.5f),
                 Ink::Glow(center, 0, face.Shaded(1.15f), radius, face.Shaded(0.6f)));
    painter.Fill(ShapeOf(icon).With(placed), Theme::kPaper);
}

SpritePtr Backdrop(const Landscape& landscape) {
    Painter painter(kBackdropPixels, kChapterPictureSize);
    PaintLandscape(painter, landscape);
    return MakeSprite(std::make_shared<const Texture>(Texture{painter.ToBitmap(), false, false}));
}

}  // namespace

SpritePtr ChapterPicture(int card) {
    static std::array<SpritePtr, kCardCount> pictures;
    // `at` throws for a card out of range, so the unchecked kEmblems[card] below is reached with
    // valid cards only.
    SpritePtr& picture = pictures.at(card);
    if (picture) return picture;
    // The card is captured by value, so the painter may also run after this function has returned.
    return picture = PaintedSprite(kChapterPictureSize, [card](Painter& painter) {
               PaintLandscape(painter, LandscapeOf(card));
               PaintMedal(painter, kEmblems[card].mission, {656, 98}, 70, Theme::kBrick);
               PaintMedal(painter, kEmblems[card].detail, {708, 156}, 28, Theme::kSlate);
           });
}

SpritePtr ChapterBackdrop(int card) {
    return Backdrop(LandscapeOf(card));
}

SpritePtr TitleBackdrop() {
    // `atWar` stays at its default of true, so the title has aircraft, smoke and obstacles too.
    static const SpritePtr picture = Backdrop({Environment::Port, kDusk, 41});
    return picture;
}

}  // namespace bw
