/*
 * Measures the finished samples of the game's sounds instead of listening to them: peak, loudness,
 * and the steps at the ends and at the loop's seam. A second part plays a short written tune and
 * counts cycles to prove pitch and timing.
 */
#include "content/sound/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "content/sound/synth/band.h"

namespace bw {
namespace {

// Root mean square, summed in double so that long sounds lose little precision. An empty span
// gives NaN, which fails the comparisons made with it.
float Loudness(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// The largest step from one sample to the next.
float Steepest(std::span<const float> samples) {
    // Starts at zero, so a span of fewer than two samples has no step at all.
    float steepest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

TEST(SoundBankTest, NothingIsSilentClipsOrClicks) {
    for (const auto& [sound, loops] : Sounds::All()) {
        SCOPED_TRACE(sound->name());
        const std::span<const float> samples = sound->samples();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.95f; }));
        EXPECT_GT(Loudness(samples), 0.008f);
        if (loops) {
            // The seam is no steeper than what lies on either side of it.
            const float nearby = std::max(Steepest(samples.first(200)), Steepest(samples.last(200)));
            // A loop jumps from its last sample to its first. If the steepest step nearby is 0.01,
            // a jump of up to 0.013 passes. Both spans of 200 need a sound at least that long.
            EXPECT_LE(std::abs(samples.front() - samples.back()), nearby * 1.2f + 1e-3f);
        } else {
            // A sound played once comes out of silence and returns to it, so a start or an end
            // away from zero would be heard as a click.
            EXPECT_LT(std::abs(samples.front()), 1e-3f);
            EXPECT_LT(Loudness(samples.last(50)), 1e-3f);
        }
    }
}

TEST(SoundBankTest, EveryEffectAndEveryGunHasItsOwnSound) {
    // Holds pointers: two effects or guns that shared one sound would leave the set smaller than
    // the two counts together.
    std::set<SoundPtr> distinct;
    for (int sfx = 0; sfx < kSfxCount; ++sfx) distinct.insert(Sounds::Get(Sfx{sfx}));
    for (int gun = 0; gun < kGunCount; ++gun) distinct.insert(Sounds::Shot(Gun{gun}));
    EXPECT_EQ(std::ssize(distinct), kSfxCount + kGunCount);
    // The effects service plays these two more quietly, and knows them by name.
    EXPECT_EQ(Sounds::Get(Sfx::Die1)->name(), "Die1");
    EXPECT_EQ(Sounds::Get(Sfx::Die2)->name(), "Die2");
}

TEST(BandTest, PlaysWrittenNotesInTuneAndInTime) {
    synth::Mix mix(3, 1);
    const auto whistle = [](float hertz, float seconds, Rng&) {
        return synth::Tone(synth::Wave::Sine, seconds, hertz);
    };
    synth::Band band(mix, 120);
    band.Play(whistle, 1, 0, "A4:2 | Bb3:1 F#5:1");
    EXPECT_THROW(band.Play(whistle, 1, 0, "H2:1"), std::invalid_argument);

    const Sound::Samples samples = std::move(mix).Finish(0.5f, false);
    // At 120 beats a minute a beat lasts 0.5 s, so the notes begin at 0, 1 and 1.5 s. Each window
    // of 0.4 s lies inside its own note.
    for (const auto& [start, hertz] : {std::pair{0.5f, 440.0f}, {1.05f, 233.1f}, {1.55f, 740.0f}}) {
        int cycles = 0;
        for (size_t i = synth::SampleCount(start); i < synth::SampleCount(start + 0.4f); ++i) {
            // Counts upward crossings of zero, one for each cycle. For A4 that is 440 * 0.4 = 176.
            cycles += samples[i] < 0 && samples[i + 1] >= 0;
        }
        EXPECT_NEAR(cycles, hertz * 0.4f, 1.1f);
    }
}

}  // namespace
}  // namespace bw
