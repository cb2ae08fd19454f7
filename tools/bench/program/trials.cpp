/*
 * Measures what levels cost to load, play and draw, and hands each trial back as a map of named
 * figures. TryLevel and TryDrawing first time one thing alone, in a World that is gone before Fly
 * has the pilot play the level, and then boil the frame times from Fly down to medians, quantiles
 * and rates. TryCrowd and TryLoads step a World of their own, and TryCrowd draws nothing.
 * Simulation is timed by the calling thread's processor time, and whatever includes drawing by
 * wall time. Remarks go to stderr, apart from the figures.
 */
#include "bench/program/trials.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <numeric>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

#include "content/game_scenes.h"
#include "content/kit/mesh_builder.h"
#include "content/level/practice_yard.h"
#include "content/loader/level_loader.h"
#include "content/soldiers/reinforcements.h"
#include "content/soldiers/soldier.h"
#include "engine/core/strings.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "engine/window/window.h"
#include "game/level/level_table.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/noise.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "pilot/sortie.h"

namespace bw::bench {
namespace {

const IVec2 kScreen{1280, 720};
constexpr float kFrameTime = Sortie::kFrameTime;
/// One frame drawn in each second of play; drawing every frame would take the bench too long.
constexpr int kDrawEvery = 30;

// Counts the calling thread's processor time only, so neither waiting nor work done on other
// threads shows in the result.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The steady clock never steps back, but its zero is arbitrary: only the difference of two
// readings means something.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The whole of a frame as the program draws it, read back so that it is finished.
void Draw(Renderer& renderer) {
    DrawList interface;
    Ui::Paint(interface);
    renderer.Capture(interface);
}

TexturePtr CheckerTexture() {
    constexpr int kSize = 256;
    constexpr int kSquare = 32;
    Bitmap bitmap(kSize, kSize, kWhite);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Squares whose column and row add up to an odd number are darkened. Pixel (40, 10)
            // lies in column 1, row 0, so it is shaded.
            if ((x / kSquare + y / kSquare) % 2 != 0) bitmap.at(x, y) = kWhite.Shaded(0.7f);
        }
    }
    return std::make_shared<const Texture>(Texture{std::move(bitmap)});
}

/// 100,000 lit, textured triangles in 200 tiles of one draw call each, which fill the screen once.
double FloorMilliseconds(Renderer& renderer) {
    constexpr IVec2 kTiles{20, 10};
    constexpr IVec2 kQuadsPerTile{25, 10};  // 500 triangles.
    constexpr float kDistance = 10;
    constexpr int kWarmUp = 3;
    constexpr int kTimed = 15;

    World world;
    Display::SetSize(kScreen);
    Quality::SetLevel(0);
    Camera& camera = Object::Make("Camera").Add<Camera>();
    camera.background = Camera::Background::Plain;
    // Half the height that the camera sees at this distance. With a field of view of 60 degrees it
    // is 10 * tan(30), about 5.77, and tiles sized from it cover the view exactly.
    const float halfHeight = kDistance * std::tan(Radians(camera.fieldOfView / 2));
    const Vec2 half{halfHeight * camera.aspect(), halfHeight};
    const Vec2 tile = 2.0f * half / Vec2(kTiles);
    const Vec2 quad = tile / Vec2(kQuadsPerTile);

    MeshBuilder builder;
    for (int row = 0; row < kQuadsPerTile.y; ++row) {
        for (int column = 0; column < kQuadsPerTile.x; ++column) {
            const Vec2 low = quad * Vec2(column, row);
            const Vec2 high = low + quad;
            builder.Quad({low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0});
        }
    }
    const MeshPtr mesh = builder.Finish();
    const Material look{.texture = CheckerTexture()};
    for (int row = 0; row < kTiles.y; ++row) {
        for (int column = 0; column < kTiles.x; ++column) {
            Object& object = Object::Make("Tile");
            // The mesh begins at its own origin, so a tile is placed by its corner of least x and
            // y. Column 0 starts at -half.x, and column 19 ends at +half.x.
            object.SetPosition({-half.x + tile.x * static_cast<float>(column),
                                -half.y + tile.y * static_cast<float>(row), kDistance});
            object.Add<Model>(mesh, look);
        }
    }
    // The world is stepped once, outside the timing; the loop below only draws.
    world.Step(kFrameTime);

    std::vector<double> frames;
    for (int frame = 0; frame < kWarmUp + kTimed; ++frame) {
        const double start = WallSeconds();
        Draw(renderer);
        // The first three frames are drawn but not kept, so that costs of first use stay out of
        // the median.
        if (frame >= kWarmUp) frames.push_back(WallSeconds() - start);
    }
    const FrameStats& stats = renderer.stats();
    std::cerr << "floor: " << stats.drawCalls << " draw calls, " << stats.triangles << " triangles\n";
    return Median(frames) * 1000;
}

/// From asking for the level to its first frame, drawn.
double LoadMilliseconds(Renderer& renderer, int level) {
    World world;
    Display::SetSize(kScreen);
    AddGameScenes();
    // The clock starts once the world exists and the scenes are registered, so neither is counted
    // as loading.
    const double start = WallSeconds();
    LoadLevel(level);
    world.Step(kFrameTime);
    Draw(renderer);
    const double milliseconds = (WallSeconds() - start) * 1000;
    // A level that is refused may still leave a scene that steps and draws, and its time must not
    // pass for a load.
    if (Scenes::CurrentName() != SceneOf(SettingOfLevel(level).environment)) {
        throw std::runtime_error(Concat("Level ", level, " did not load."));
    }
    return milliseconds;
}

/// The cost of each frame in play: on one core and without drawing, the pilot's part left out; or, with a
/// renderer, the whole of every drawn frame.
struct Run {
    // In seconds, one for each frame that counted.
    std::vector<double> frames;
    // Stays 0 when the run has no renderer.
    int mostDrawCalls = 0;
};

// Plays until the sortie's outcome is no longer Open. A null renderer means that every frame in
// play is kept; with a renderer only frames 0, 30, 60 and so on can be, though all are played.
Run Fly(int level, Renderer* renderer = nullptr, int quality = 1) {
    Sortie sortie({.level = level});
    Quality::SetLevel(quality);
    Run run;
    for (int frame = 0; sortie.outcome() == Sortie::Outcome::Open; ++frame) {
        // The pilot decides before the clock is read, which keeps its work out of the frame's
        // cost.
        sortie.Act();
        const bool drawn = renderer && frame % kDrawEvery == 0;
        // Compared again after Play: a frame that leaves it unchanged was not in play and is
        // dropped.
        const float played = sortie.playSeconds();
        const double start = drawn ? WallSeconds() : CpuSeconds();
        sortie.Play();
        // The first run's graphics panel chooses a quality of its own on the way in.
        if (drawn && Quality::Level() != quality) Quality::SetLevel(quality);
        if (drawn) Draw(*renderer);
        const double end = drawn ? WallSeconds() : CpuSeconds();
        // Undrawn frames of a drawing run were timed by the other clock and lack the drawing, so
        // keeping them would spoil the median.
        if (sortie.playSeconds() == played || (renderer && !drawn)) continue;
        run.frames.push_back(end - start);
        if (drawn) run.mostDrawCalls = std::max(run.mostDrawCalls, renderer->stats().drawCalls);
    }
    std::cerr << sortie.Report() << '\n';
    // The callers divide by the sum of these frames and take their median, so an empty run must
    // not get through.
    if (run.frames.empty()) throw std::runtime_error(Concat("Level ", level, " was never in play."));
    return run;
}

// The highest mark of the whole process, which never falls: it includes whatever ran earlier.
// Linux gives ru_maxrss in kilobytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    // The file counts in pages, and its second number is the resident part; the first is read only
    // to get past it. If reading fails, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The soldiers in rows across the yard, as many as it takes, on the same ground however many they are.
void BuildCrowd(int soldiers) {
    constexpr int kColumns = 16;
    constexpr Vec2 kFirst{-21, 14};
    constexpr Vec2 kGround{42, 24};
    // Rounded up, so that a part-filled row counts: 100 soldiers make 7 rows, the last of 4.
    const int rows = (soldiers + kColumns - 1) / kColumns;
    // There is one gap fewer than there are rows or columns. For 100 soldiers the gaps are 42 / 15
    // = 2.8 and 24 / 6 = 4. The inner max keeps a single row from dividing by zero.
    const Vec2 spacing{kGround.x / (kColumns - 1), kGround.y / static_cast<float>(std::max(rows - 1, 1))};
    BuildPracticeYard();
    BuildSoldierServices();
    for (int i = 0; i < soldiers; ++i) {
        const Vec2 place = kFirst + spacing * Vec2(i % kColumns, i / kColumns);
        BuildSoldier({.position = {place.x, 0, place.y}, .yaw = 180});
    }
    Yard::BakeNavigation();
}

}  // namespace

// Of an even number of values this is the lower of the middle two, since Quantile drops the
// fraction of its index.
double Median(std::vector<double> values) {
    return Quantile(std::move(values), 0.5);
}

// Takes a copy because nth_element reorders what it searches. The share must lie in 0 to 1, or the
// index leaves the range.
double Quantile(std::vector<double> values, double share) {
    if (values.empty()) throw std::invalid_argument("No values");
    // No blending between neighbours: for 300 values and a share of 0.99, 296.01 becomes index
    // 296.
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

Figures TryLevel(int level) {
    Window window({.title = "Bench", .size = kScreen, .offscreen = true});
    Renderer renderer;
    Figures figures{{"level_load_ms", LoadMilliseconds(renderer, level)}};
    const Run run = Fly(level);
    const double cpu = std::accumulate(run.frames.begin(), run.frames.end(), 0.0);
    // Seconds played for each second of processor time. At 30 frames a second, 3,000 frames that
    // cost 4 seconds give 100 / 4 = 25.
    figures["sim_realtime_factor"] = static_cast<double>(run.frames.size()) * kFrameTime / cpu;
    // How far the slow frames stand out from the usual one; 1 would mean an even pace.
    figures["sim_p99_over_median"] = Quantile(run.frames, 0.99) / Median(run.frames);
    figures["peak_rss_mb"] = PeakMegabytes();
    return figures;
}

Figures TryDrawing(int level, int quality) {
    Window window({.title = "Bench", .size = kScreen, .offscreen = true});
    Renderer renderer;
    // The floor is drawn at quality 0, whatever quality the run after it is given.
    Figures figures{{"floor_ms", FloorMilliseconds(renderer)}};
    const Run run = Fly(level, &renderer, quality);
    figures["frame_ms"] = Median(run.frames) * 1000;
    figures["draw_calls"] = run.mostDrawCalls;
    figures["peak_rss_mb"] = PeakMegabytes();
    return figures;
}

Figures TryCrowd(int soldiers) {
    constexpr int kGathering = 30;
    constexpr int kOpeningFire = 90;
    constexpr int kTimed = 300;

    World world;
    AddGameScenes();
    Scenes::Add({"Crowd", [soldiers] { BuildCrowd(soldiers); }});
    Scenes::Load("Crowd");
    for (int frame = 0; frame < kGathering; ++frame) world.Step(kFrameTime);
    // A copy, so the loops below hold even if the manager's own list changes during the fight.
    const std::vector<Ref<EnemyAI>> crowd = EnemiesManager::Instance->AllEnemies;
    for (const Ref<EnemyAI>& soldier : crowd)
        SendAfter(*soldier->charStats, EnemyKillBookkeeping::PlayerRecord());
    // The player is healed after every frame, so that the fight goes on for as long as it is timed.
    Image& health = *PlayerControl::Instance->Get<PlayerHealth>()->HealthBar;
    const auto play = [&] {
        const double start = CpuSeconds();
        world.Step(kFrameTime);
        health.SetFill(1);
        return CpuSeconds() - start;
    };
    // These frames let the shooting begin, and their times are thrown away.
    for (int frame = 0; frame < kOpeningFire; ++frame) play();

    std::vector<double> frames;
    std::set<const EnemyAI*> fired;
    for (int frame = 0; frame < kTimed; ++frame) {
        frames.push_back(play());
        for (const Ref<EnemyAI>& soldier : crowd) {
            // A reference may have gone empty by now. The set counts a soldier once, however many
            // frames it fires in.
            if (soldier && soldier->charStats->shooting) fired.insert(soldier.get());
        }
    }
    std::cerr << soldiers << " soldiers: " << fired.size() << " fired in the timed frames\n";
    return {{"crowd_frame_ms", Median(frames) * 1000}};
}

Figures TryLoads(const std::vector<int>& levels, int count) {
    constexpr int kFramesEach = 3;
    Window window({.title = "Bench", .size = kScreen, .offscreen = true});
    Renderer renderer;
    // One world serves all the loads, so memory that a load leaves behind shows in the later
    // figures.
    World world;
    Display::SetSize(kScreen);
    AddGameScenes();
    Figures figures;
    for (int load = 1; load <= count; ++load) {
        // Wraps around: two levels and a count of 5 load the first, second, first, second, first.
        // The list must not be empty, as its size is the divisor.
        LoadLevel(levels.at(static_cast<size_t>(load - 1) % levels.size()));
        for (int frame = 0; frame < kFramesEach; ++frame) {
            world.Step(kFrameTime);
            Draw(renderer);
        }
        // The map sorts its names as text, so rss_mb_10 comes before rss_mb_2.
        figures[Concat("rss_mb_", load)] = ResidentMegabytes();
    }
    return figures;
}

}  // namespace bw::bench
