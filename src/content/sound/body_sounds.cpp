/*
 * Builds the noises of people and dogs by laying thumps, bursts, swishes and filtered noise into a
 * Mix. The drawing functions stay private to the file. What leaves it are recipes, each carrying a
 * name, a length in seconds and the function to run. BodySounds pairs recipes with their Sfx,
 * while FootstepRecipe picks one by pace and the bank turns it into several takes. Pitches drawn
 * from mix.rng are what let those takes differ.
 */
#include "content/sound/recipes.h"
#include "content/sound/synth/formant_voice.h"

namespace bw::synth {
namespace {

/// Heel and then, `roll` seconds later, sole, on gritty ground.
void AddFootstep(Mix& mix, float roll, float grit) {
    mix.Thump(0, 0.35f, mix.rng.Float(70, 95), 0.09f);
    mix.Burst(0, 1, mix.rng.Float(380, 560), 0.08f);
    mix.Burst(roll, 0.55f, mix.rng.Float(750, 1100), 0.09f);
    // `roll` does double duty: it delays the sole and also sets the decay of the grit, so a
    // quicker step is a drier one too.
    mix.Add(0.005f, grit,
            mix.Crackle(0.26f, 2200).BandPass(mix.rng.Float(2200, 3200)).LowPass(6000).Decay(roll));
}

/// The swing of a limb and the blow that ends it.
void AddBlow(Mix& mix, float swing, float hertz) {
    mix.Swish(0, 0.25f, 400, 1300, swing);
    // Everything from here on scales with `hertz`, so a deeper blow is also longer and duller. At
    // 100 the thump gets 18 / 100 = 0.18 and the first burst 1400; at 56 they get about 0.32 and
    // 784.
    mix.Thump(swing, 1, hertz, 18 / hertz);
    mix.Burst(swing, 0.9f, hertz * 14, 0.07f, 0.7f);
    mix.Burst(swing, 0.7f, hertz * 4, 0.14f);
    mix.Drive(1.8f);
}

void AddFall(Mix& mix, float time, float level) {
    mix.Thump(time, level, 58, 0.25f);
    mix.Burst(time, level * 0.7f, 380, 0.2f, 0.7f);
    mix.Burst(time + 0.13f, level * 0.45f, 520, 0.16f, 0.7f);
    mix.Clack(time + 0.16f, level * 0.2f, 1900);
}

void LastKick(Mix& mix) {
    AddBlow(mix, 0.14f, 56);
    AddFall(mix, 0.6f, 0.6f);
}

void KnifeStab(Mix& mix) {
    mix.Swish(0, 0.4f, 2000, 5000, 0.1f);
    mix.Thump(0.1f, 0.8f, 95, 0.13f);
    mix.Add(0.1f, 1,
            mix.Noise(0.3f).BandPass({{0, 2400}, {0.2f, 600}}, 2.5f).Waver(120, 0.9f, mix.rng).Decay());
}

void DogBark(Mix& mix) {
    for (const float time : {0.0f, 0.3f}) {
        // The second bark starts from 400 - 0.3 * 120 = 364, a little lower than the first.
        const Throat dog{.pitch = 400 - time * 120,
                         .fall = 0.5f,
                         .roughness = 0.7f,
                         .breath = 0.9f,
                         .strain = 4,
                         .size = 0.9f};
        mix.Add(time, 1, Utter("wAu", 0.19f, dog, mix.rng).Shape({{0.06f, 1}, {0.19f, 0.3f}}));
    }
    mix.Reverb(0.5f, 0.15f);
}

void DogBite(Mix& mix) {
    const Throat snarl{.pitch = 105, .fall = 1.2f, .roughness = 1, .breath = 1, .strain = 4, .size = 0.9f};
    mix.Add(0, 0.8f, Utter("rArOrAr", 1.3f, snarl, mix.rng).Throb(27, 0.7f));
    // The snaps are timed to the growl. Its three stressed vowels span about 0.09 to 0.40, 0.49 to
    // 0.81 and 0.90 to 1.21 seconds, and one snap falls within each. Changing the phrase or its
    // 1.3 seconds moves the vowels but not the snaps.
    for (const float time : {0.12f, 0.62f, 0.98f}) {
        mix.Burst(time, 0.8f, 1900, 0.04f, 2);
        mix.Add(time, 0.5f, mix.Crackle(0.2f, 1400).BandPass(1800).Decay(0.03f));
    }
}

/// Cloth and buckles, four strides of them.
void RunningGear(Mix& mix) {
    for (int stride = 0; stride < 4; ++stride) {
        // Strides are fractions of the length, so the step from the last to the loop's restart
        // equals the others: 0, 0.35, 0.7 and 1.05 of 1.4 seconds.
        const float time = mix.length() * stride / 4;
        mix.Swish(time, 1, 700, stride % 2 ? 1300 : 1600, 0.3f);
        mix.Clack(time + 0.21f, 0.35f, mix.rng.Float(2400, 3800));
    }
}

}  // namespace

Recipe FootstepRecipe(Sounds::Pace pace) {
    if (pace == Sounds::Pace::Walk)
        return {"WalkStep", 0.26f, 0.25f, [](Mix& mix) { AddFootstep(mix, 0.07f, 0.25f); }};
    return {"RunStep", 0.22f, 0.35f, [](Mix& mix) { AddFootstep(mix, 0.03f, 0.45f); }};
}

Topic BodySounds() {
    return {
        {Sfx::Punch, {"Punch", 0.32f, 0.6f, [](Mix& mix) { AddBlow(mix, 0.07f, 100); }}},
        {Sfx::Kick, {"Kick", 0.42f, 0.6f, [](Mix& mix) { AddBlow(mix, 0.11f, 72); }}},
        {Sfx::LastKick, {"LastKick", 1, 0.7f, LastKick}},
        {Sfx::KnifeStab, {"KnifeStab", 0.4f, 0.55f, KnifeStab}},
        {Sfx::Swing, {"Swing", 0.26f, 0.35f, [](Mix& mix) { mix.Swish(0, 1, 350, 1500, 0.24f); }}},
        {Sfx::BodyFall, {"BodyFall", 0.4f, 0.5f, [](Mix& mix) { AddFall(mix, 0, 1); }}},
        {Sfx::DogBark, {"DogBark", 0.8f, 0.45f, DogBark}},
        {Sfx::DogBite, {"DogBite", 1.35f, 0.5f, DogBite}},
        {Sfx::RunningGear, {"RunningGear", 1.4f, 0.18f, RunningGear, Plays::Looped}},
    };
}

}  // namespace bw::synth
