/*
 * Builds gunshots, reloads and other weapon noises out of the Mix gestures. Shots come from a
 * table of numbers: one row per gun feeds AddReport, which layers crack, body, echo and tail.
 * Reloads are timed by hand and chosen by how the gun is fed, so guns with the same feed share
 * one. Both kinds are looked up per gun, while WeaponSounds lists those that need no gun.
 */
#include <array>
#include <utility>

#include "content/sound/recipes.h"
#include "engine/core/strings.h"

namespace bw::synth {
namespace {

// Picks the reload in ReloadRecipe and what is heard after the blast in AddReport. Clip and Bolt
// share a reload and differ only in the shot.
enum class Feed { PistolMagazine, Magazine, Clip, Bolt, Belt, Rocket };

/// The report of a gun: the crack of the bullet, the body of the blast, and the tail that the land sends
/// back.
struct Report {
    // With "Shot" appended this names the recipe, and so seeds its noise.
    const char* name;
    // Levels count beside the body's 1.2 and the thump's 0.5.
    float crackHertz, crackLevel;
    float bodyHertz, bodySeconds;
    float thumpHertz;
    // `tailSeconds` is also the length of the whole shot, so whatever AddReport places beyond it
    // is cut.
    float tailSeconds, tailLevel;
    float actionHertz;  ///< Of the working parts.
    Feed feed;
};

// clang-format off
/// In the order of Gun.
constexpr std::array<Report, kGunCount> kReports{{
    // name                  crack        body         thump  tail          action
    {"ServicePistol",        2600, 0.7f,   780, 0.20f,  105,  0.75f, 0.13f, 1900, Feed::PistolMagazine},
    {"OfficerPistol",        3600, 0.9f,  1150, 0.15f,  135,  0.65f, 0.11f, 2400, Feed::PistolMagazine},
    {"BoxPistol",            4600, 1.2f,  1400, 0.18f,  125,  0.85f, 0.14f, 1600, Feed::PistolMagazine},
    {"PocketPistol",         3100, 0.6f,  1650, 0.10f,  170,  0.50f, 0.08f, 2900, Feed::PistolMagazine},
    {"TogglePistol",         4100, 1.0f,   980, 0.14f,  150,  0.70f, 0.12f, 3300, Feed::PistolMagazine},
    {"RocketLauncher",       1500, 0.5f,   330, 0.55f,   52,  1.70f, 0.20f,  700, Feed::Rocket},
    {"SideFedSubmachineGun", 3300, 0.7f,  1250, 0.11f,  145,  0.50f, 0.09f, 1300, Feed::Magazine},
    {"AssaultRifle",         3900, 1.1f,   820, 0.20f,   96,  0.85f, 0.15f, 1750, Feed::Magazine},
    {"SquadAutomatic",       3000, 1.0f,   520, 0.28f,   72,  1.05f, 0.18f, 1150, Feed::Magazine},
    {"ParatroopRifle",       4800, 1.3f,   700, 0.24f,   86,  1.00f, 0.18f, 2100, Feed::Magazine},
    {"AutomaticCarbine",     4400, 1.1f,  1080, 0.16f,  116,  0.72f, 0.13f, 2550, Feed::Magazine},
    {"FoldingSubmachineGun", 2900, 0.7f,   940, 0.14f,  122,  0.56f, 0.10f, 1500, Feed::Magazine},
    {"DrumSubmachineGun",    2300, 0.6f,   660, 0.16f,   92,  0.60f, 0.11f, 2000, Feed::Magazine},
    {"BattleRifle",          3700, 1.3f,   600, 0.30f,   78,  1.35f, 0.20f, 2250, Feed::Clip},
    {"MachineGun",           5200, 1.2f,   880, 0.15f,   82,  0.90f, 0.19f, 1400, Feed::Belt},
    {"StampedSubmachineGun", 2000, 0.5f,   560, 0.18f,  108,  0.54f, 0.09f, 1000, Feed::Magazine},
    {"MarksmanRifle",        5000, 1.4f,   640, 0.34f,   68,  1.70f, 0.22f, 1850, Feed::Clip},
    {"ScopedBoltRifle",      4300, 1.5f,   470, 0.42f,   60,  1.95f, 0.25f, 1650, Feed::Bolt},
}};
// It stands apart because kReports is indexed by Gun; ReloadRecipe therefore cannot reach it.
constexpr Report kMountedGun
    {"MountedGun",           3400, 1.0f,   430, 0.26f,   62,  1.10f, 0.20f,  900, Feed::Belt};
// clang-format on

void AddMagazineChange(Mix& mix, float hertz) {
    // The new magazine goes home at 45% of the length plus 0.1: at 0.71 seconds in a pistol's 1.35
    // and at 0.87 in 1.7. The callers' cocking starts at a fixed time, so a change of length
    // shifts one against the other.
    const float length = mix.length();
    mix.Clack(0.03f, 0.5f, hertz * 1.3f);
    mix.Swish(0.06f, 0.25f, hertz * 1.2f, hertz * 0.7f, 0.16f);
    mix.Swish(length * 0.25f, 0.1f, 700, 1100, 0.2f);
    mix.Swish(length * 0.45f, 0.25f, hertz * 0.7f, hertz * 1.2f, 0.1f);
    mix.Clack(length * 0.45f + 0.1f, 1, hertz * 0.8f);
    mix.Thump(length * 0.45f + 0.1f, 0.4f, 160, 0.08f);
}

/// Drawn back and let go.
void AddCocking(Mix& mix, float time, float level, float hertz) {
    // The slide back ends on the first clack at 0.08, and the louder, lower one at 0.2 is the
    // return. The whole takes about 0.28 seconds, which must fit before the recipe ends.
    mix.Swish(time, level * 0.3f, hertz, hertz * 1.8f, 0.08f);
    mix.Clack(time + 0.08f, level * 0.6f, hertz * 1.15f);
    mix.Clack(time + 0.2f, level, hertz * 0.85f);
    mix.Thump(time + 0.2f, level * 0.35f, 190, 0.06f);
}

void AddReport(Mix& mix, const Report& report) {
    const float body = report.bodySeconds, tail = report.tailSeconds;
    mix.Burst(0, report.crackLevel, report.crackHertz, 0.045f, 0.6f);
    // For a body of 780 hertz over 0.2 seconds the cutoff drops from 3120 to 1014 within 0.03
    // seconds, then to 390. The noise lasts 1.4 times as long, and the last value holds for the
    // rest.
    const Contour darkening{
        {0, report.bodyHertz * 4}, {body * 0.15f, report.bodyHertz * 1.3f}, {body, report.bodyHertz * 0.5f}};
    mix.Add(0, 1.2f, mix.Noise(body * 1.4f).LowPass(darkening, 1.4f).Decay());
    mix.Thump(0, 0.5f, report.thumpHertz, body);
    // This fuses the crack, body and thump into one blast that peaks just below 1. Echo must
    // follow to repeat the saturated blast, and the layers added later stay undistorted, their
    // levels measured against that peak.
    mix.Drive(2.5f);
    // A longer tail also means later echoes: 0.75 seconds gives a delay of 0.12, with repeats at
    // about 0.12, 0.26 and 0.41.
    mix.Echo(0.06f + tail * 0.08f, report.tailLevel * 0.5f);
    const Contour receding{{0, report.bodyHertz * 2.5f}, {tail, report.bodyHertz * 0.4f}};
    // The noise outlasts the recipe by design of its 1.3 factor, so the closing fade of Finish
    // meets a tail that is still sounding.
    mix.Add(0.01f, report.tailLevel * 1.4f,
            mix.Noise(tail * 1.3f).LowPass(receding).Waver(25, 0.5f, mix.rng).Decay(0.03f));

    if (report.feed == Feed::Rocket) {
        mix.Add(0.02f, 0.6f,
                mix.Noise(1.9f).BandPass({{0, 2600}, {1.2f, 500}}).Waver(60, 0.5f, mix.rng).Decay(0.1f));
    } else if (report.feed == Feed::Bolt) {
        // A bolt is worked by hand, so it comes well after the blast, from 0.6 to about 0.88
        // seconds, and needs a tail longer than that.
        AddCocking(mix, 0.6f, 0.16f, report.actionHertz);
    } else {
        mix.Clack(0.045f, 0.16f, report.actionHertz);
    }
}

Recipe RecipeOf(const Report& report) {
    // The report is captured by reference, so it must outlive the recipe. The rows of kReports and
    // kMountedGun do, being static; a local Report would not.
    return {Concat(report.name, "Shot"), report.tailSeconds, 0.8f,
            [&report](Mix& mix) { AddReport(mix, report); }};
}

void PistolReload(Mix& mix) {
    AddMagazineChange(mix, 2500);
    AddCocking(mix, 0.9f, 0.9f, 2300);
}

void MagazineReload(Mix& mix) {
    AddMagazineChange(mix, 1700);
    AddCocking(mix, 1.2f, 1, 1500);
}

void ClipReload(Mix& mix) {
    AddCocking(mix, 0.02f, 0.7f, 1700);
    // The five rounds click in from 0.65 to 0.89 seconds, between the opening of the action and
    // its closing at 1.2.
    for (int round = 0; round < 5; ++round)
        mix.Clack(0.65f + 0.06f * round, 0.35f, mix.rng.Float(2600, 3200));
    AddCocking(mix, 1.2f, 1, 1400);
}

void BeltReload(Mix& mix) {
    mix.Clack(0.03f, 0.8f, 1100);
    for (int link = 0; link < 14; ++link) {
        // Drawn in a statement of its own: the order in which arguments are evaluated is
        // unspecified, so two draws in one call could swap and change the sound between compilers.
        const float time = mix.rng.Float(0.3f, 0.85f);
        mix.Clack(time, 0.2f, mix.rng.Float(2400, 4200));
    }
    mix.Clack(1, 1, 850);
    mix.Thump(1, 0.6f, 120, 0.12f);
    AddCocking(mix, 1.3f, 0.9f, 1200);
}

void RocketReload(Mix& mix) {
    mix.Clack(0.05f, 0.4f, 800);
    // The slide lasts 0.7 seconds from 0.15, so it ends at 0.85, just as the ring below marks the
    // rocket striking home.
    mix.Add(0.15f, 0.4f, mix.Noise(0.7f).BandPass({{0, 380}, {0.7f, 760}}, 7).Swell(0.3f, 0.1f));
    mix.Add(0.85f, 0.8f, Ring(0.35f, 290, {1, 2.1f, 3.3f, 4.8f}));
    mix.Clack(1.1f, 0.7f, 1300);
}

void DryClick(Mix& mix) {
    mix.Clack(0, 0.4f, 3200);
    mix.Clack(0.035f, 1, 2300);
}

void WeaponChange(Mix& mix) {
    mix.Swish(0, 0.4f, 600, 1500, 0.22f);
    mix.Clack(0.12f, 0.3f, 2900);
    AddCocking(mix, 0.2f, 1, 1600);
}

void ClipPing(Mix& mix) {
    // The whole shot is mixed first, because its Drive and Echo act on everything so far and would
    // distort and repeat the ping.
    AddReport(mix, kReports[static_cast<size_t>(Gun::BattleRifle)]);
    mix.Add(0.1f, 0.4f, Ring(0.9f, 2750, {1, 1.51f, 2.62f}));
}

void ArrowRelease(Mix& mix) {
    mix.Add(0, 1, Tone(Wave::Saw, 0.3f, {{0, 190}, {0.08f, 140}}).LowPass({{0, 2500}, {0.2f, 300}}).Decay());
    mix.Swish(0.01f, 0.5f, 3200, 1100, 0.25f);
}

}  // namespace

Recipe ShotRecipe(Gun gun) {
    // An index outside the table throws std::out_of_range.
    return RecipeOf(kReports.at(static_cast<size_t>(gun)));
}

Recipe ReloadRecipe(Gun gun) {
    switch (kReports.at(static_cast<size_t>(gun)).feed) {
        case Feed::PistolMagazine: return {"PistolReload", 1.35f, 0.5f, PistolReload};
        case Feed::Magazine: return {"MagazineReload", 1.7f, 0.55f, MagazineReload};
        case Feed::Belt: return {"BeltReload", 1.8f, 0.55f, BeltReload};
        case Feed::Rocket: return {"RocketReload", 1.4f, 0.5f, RocketReload};
        // Takes in both Clip and Bolt, and would also take a new Feed without a case of its own.
        default: return {"ClipReload", 1.7f, 0.55f, ClipReload};
    }
}

Recipe CasingRecipe() {
    return {"Casing", 0.5f, 0.22f, [](Mix& mix) {
                const float hertz = mix.rng.Float(3600, 4800);
                // Both draws are made once, so the four bounces share one pitch and one shrinking
                // rhythm.
                float time = 0, gap = mix.rng.Float(0.1f, 0.14f);
                for (const float level : {1.0f, 0.6f, 0.4f, 0.2f}) {
                    mix.Add(time, level, Ring(0.14f, hertz, {1, 1.47f, 2.09f}));
                    mix.Burst(time, level * 0.4f, 5000, 0.01f);
                    // Advances by the old gap and stores the shorter one. A first gap of 0.12 puts
                    // the bounces at 0, 0.12, 0.198 and about 0.249 seconds; even the longest,
                    // 0.14, ends within the half second.
                    time += std::exchange(gap, gap * 0.65f);
                }
            }};
}

Topic WeaponSounds() {
    return {
        {Sfx::DryClick, {"DryClick", 0.15f, 0.45f, DryClick}},
        {Sfx::WeaponChange, {"WeaponChange", 0.6f, 0.4f, WeaponChange}},
        {Sfx::ClipPing, {"ClipPing", 1.35f, 0.8f, ClipPing}},
        {Sfx::ArrowRelease, {"ArrowRelease", 0.35f, 0.4f, ArrowRelease}},
        {Sfx::MountedGunShot, RecipeOf(kMountedGun)},
    };
}

}  // namespace bw::synth
