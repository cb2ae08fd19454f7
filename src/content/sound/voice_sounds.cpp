/*
 * Turns a table of spoken lines into recipes, and adds one longer scene with several speakers.
 * Each recipe holds a function that has the phrase uttered into a Mix, using the Mix's own random
 * numbers, and then adds reverb. Nothing is uttered while the topic is built; that waits until the
 * functions are run.
 */
#include "content/sound/recipes.h"
#include "content/sound/synth/formant_voice.h"

namespace bw::synth {
namespace {

constexpr Throat kCalm{.pitch = 112};
constexpr Throat kPleased{.pitch = 135, .fall = 0.7f};
constexpr Throat kUrging{.pitch = 175, .fall = 0.85f, .roughness = 0.2f, .breath = 0.2f, .strain = 2.6f};
constexpr Throat kSergeant{.pitch = 185, .roughness = 0.35f, .breath = 0.25f, .strain = 3.2f, .size = 1.02f};
constexpr Throat kPrivate{.pitch = 225, .roughness = 0.2f, .breath = 0.2f, .strain = 3, .size = 0.93f};
// A fall above 1 makes the pitch rise, here from 125 to 200 hertz.
constexpr Throat kPuzzled{.pitch = 125, .fall = 1.6f};
constexpr Throat kGrunt{.pitch = 140, .fall = 0.6f, .roughness = 0.6f, .breath = 0.6f, .strain = 2.5f};
constexpr Throat kScream{
    .pitch = 265, .fall = 0.5f, .roughness = 0.45f, .breath = 0.5f, .strain = 3.5f, .size = 0.94f};
constexpr Throat kGroan{.pitch = 185, .fall = 0.42f, .roughness = 0.6f, .breath = 0.6f, .strain = 2.5f};
constexpr Throat kChoking{.pitch = 150, .fall = 0.55f, .roughness = 1, .breath = 1.6f, .strain = 3};

struct Line {
    Sfx sfx;
    const char* name;
    const char* phrase;
    float seconds;
    Throat throat;
};

// The recipes keep references into this table, so it must have static storage. The name also seeds
// the noise, so renaming a line changes its sound slightly.
constexpr Line kLines[] = {
    {Sfx::Alright, "Alright", "olrAit", 0.55f, kCalm},
    {Sfx::AsYouWish, "AsYouWish", "ezyuwIc", 0.75f, kCalm},
    {Sfx::YesSir, "YesSir", "yEss@@", 0.6f, kPleased},
    {Sfx::Affirmative, "Affirmative", "@fErm@tiv", 0.8f, kCalm},
    {Sfx::Attack, "Attack", "@tAk", 0.55f, kUrging},
    {Sfx::EnemySpotted, "EnemySpotted", "En@mispOt@d", 1, kUrging},
    {Sfx::No, "No", "nOu", 0.42f, kCalm},
    {Sfx::Excellent, "Excellent", "Eks@l@nt", 0.75f, kPleased},
    {Sfx::Nice, "Nice", "nAis", 0.55f, kPleased},
    {Sfx::GoGo, "GoGo", "gOu gOu", 0.75f, kUrging},
    {Sfx::PlayerHurt, "PlayerHurt", "@Ah", 0.26f, kGrunt},
    {Sfx::PlayerDie, "PlayerDie", "gAA@uh", 1.3f, kGroan},
    {Sfx::What, "What", "hEa", 0.38f, kPuzzled},
    {Sfx::EnemyFire, "EnemyFire", "vOrka", 0.6f, kPrivate},
    {Sfx::OpenFire, "OpenFire", "dAs vOrka", 0.95f, kSergeant},
    {Sfx::GetDown, "GetDown", "nUdra tEk", 0.85f, kPrivate},
    {Sfx::GoThere, "GoThere", "hAldo mAr", 0.9f, kSergeant},
    {Sfx::CirclePerimeter, "CirclePerimeter", "rOndeka zAl", 1.1f, kSergeant},
    {Sfx::Challenge, "Challenge", "ctOva ke dA", 1, kPrivate},
    {Sfx::Warning, "Warning", "Axta velOs", 0.95f, kPrivate},
    {Sfx::Strangled, "Strangled", "gAx k@x gx@ kAxx  g@x  k@h", 2.6f, kChoking},
    {Sfx::Die1, "Die1", "AA@h", 0.75f, kScream},
    {Sfx::Die2, "Die2", "uOAuh", 0.8f, kGroan},
    {Sfx::Die3, "Die3", "gU@xh", 0.55f, kGrunt},
    {Sfx::Dead, "Dead", "O@hh", 0.8f, kGrunt},
};

Recipe RecipeOf(const Line& line) {
    // Room for the reverb after the last letter. "Alright" takes 0.55 + 0.3 = 0.85 seconds, and
    // its closing fade, 15% of that, starts at about 0.72, after the speech.
    constexpr float kTail = 0.3f;
    return {line.name, line.seconds + kTail, 0.45f, [&line](Mix& mix) {
                mix.Add(0, 1, Utter(line.phrase, line.seconds, line.throat, mix.rng));
                // The level runs from 0.06 at the default strain of 1.5 to 0.14 for kScream.
                mix.Reverb(0.45f, 0.04f * line.throat.strain);  // A shout carries to the walls.
            }};
}

/// Two sentries pass the time.
void Chatter(Mix& mix) {
    // The phrases run from 0 to 1.3, 1.6 to 3.0 and 3.25 to 4.05 seconds, so they never overlap
    // within the 4.4 that VoiceSounds allows. Changing a length means moving the later starts too.
    mix.Add(0, 1, Utter("davEn ko mirAsta", 1.3f, {.pitch = 108, .fall = 1.25f}, mix.rng));
    mix.Add(1.6f, 0.9f, Utter("nE  tolvAdi gurEn", 1.4f, {.pitch = 138, .size = 0.94f}, mix.rng));
    mix.Add(3.25f, 0.8f, Utter("hA zubrOm", 0.8f, {.pitch = 104}, mix.rng));
    // It acts on the layers so far, so it has to follow the last phrase.
    mix.Reverb(0.4f, 0.1f);
}

}  // namespace

Topic VoiceSounds() {
    Topic topic{{Sfx::Chatter, {"Chatter", 4.4f, 0.6f, Chatter}}};
    // The loop variable must stay a reference: RecipeOf captures its address, and a copy would be
    // gone when the recipe runs.
    for (const Line& line : kLines) topic.push_back({line.sfx, RecipeOf(line)});
    return topic;
}

}  // namespace bw::synth
