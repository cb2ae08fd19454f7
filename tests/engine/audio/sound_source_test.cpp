/*
 * Checks which sounds run, how long they last and at what gain, with no output present. The shared
 * 1 s clip fails the test if its samples are read, so the results must come from its length and
 * the settings alone.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_listener.h"
#include "engine/scene/scenes.h"
#include "support/world_test.h"

namespace bw {
namespace {

class SoundSourceTest : public WorldTest {
protected:
    SoundSourceTest() { source.clip = second; }

    /// Fails the test when its samples are asked for: without an output nothing needs them.
    const SoundPtr second = std::make_shared<Sound>("Second", 1.0f, [] {
        ADD_FAILURE();
        return Sound::Samples();
    });
    SoundListener& listener = Object::Make("Ears").Add<SoundListener>();
    SoundSource& source = Object::Make("Horn").Add<SoundSource>();
};

TEST_F(SoundSourceTest, AClipLastsItsLengthOverItsPitchInRealTime) {
    Clock::SetScale(0);
    source.pitch = 2;
    source.Play();
    Play(0.2f);
    source.Pause();
    EXPECT_FALSE(source.playing());
    Play(1);
    source.Play();
    // At pitch 2 the clip lasts 0.5 s. The paused second does not count, so it still plays at 0.2
    // + 0.26 = 0.46 s and is over at 0.54 s.
    Play(0.26f);
    EXPECT_TRUE(source.playing());
    Play(0.08f);
    EXPECT_FALSE(source.playing());

    source.loops = true;
    source.Play();
    Play(3);
    EXPECT_TRUE(source.playing());
    source.clip = nullptr;
    EXPECT_FALSE(source.playing());
}

TEST_F(SoundSourceTest, OneShotsOverlapAndEndWhenTheSourceIsSwitchedOff) {
    source.Play();
    source.Play();
    source.PlayOnce(second);
    source.PlayOnce(second);
    source.PlayOnce(nullptr);
    // The second Play replaces the first and the null clip is ignored, which leaves one main sound
    // and two one-shots.
    EXPECT_EQ(Audio::Running().size(), 3u);
    source.SetEnabled(false);
    // Asked of a disabled source, this must not be made up for on enabling.
    source.Play();
    source.SetEnabled(true);
    EXPECT_TRUE(Audio::Running().empty());

    source.playOnEnable = true;
    source.object().SetActive(false);
    source.object().SetActive(true);
    EXPECT_TRUE(source.playing());
}

TEST_F(SoundSourceTest, TheAudioClockNeverStopsOrLagsAndTimesScheduledClips) {
    Clock::SetScale(3);
    Play(1);
    EXPECT_GE(Audio::Now(), Clock::PreciseNow());
    Clock::SetScale(0);
    Step();
    const double start = Audio::Now();
    source.PlayAt(start + 0.51);
    Play(1);
    EXPECT_NEAR(Audio::Now() - start, 1, 1e-3);
    // Of the second that passed, 0.51 s was waiting, so the clip stands at 0.49.
    EXPECT_NEAR(Audio::Running().at(0).time, 0.49, 1e-3);
}

TEST_F(SoundSourceTest, GainFollowsDistanceBlendAndListener) {
    const auto gain = [] { return Audio::Running().at(0).gain; };
    source.nearDistance = 2;
    source.farDistance = 42;
    source.Play();
    // Between 2 and 42, Natural falls as near over distance, 2 / 8 = 0.25, and Even in a straight
    // line, 1 - 10 / 40 = 0.75. Beyond 42 the placed part is 0, so a half positional source keeps
    // 0.5.
    const struct {
        float distance, positional;
        Falloff falloff;
        float gain;
    } cases[] = {{1, 1, Falloff::Natural, 1},  {8, 1, Falloff::Natural, 0.25f}, {12, 1, Falloff::Even, 0.75f},
                 {50, 1, Falloff::Natural, 0}, {50, 0.5f, Falloff::Even, 0.5f}, {50, 0, Falloff::Natural, 1}};
    for (const auto& each : cases) {
        source.object().SetPosition({0, 0, each.distance});
        source.positional = each.positional;
        source.falloff = each.falloff;
        EXPECT_NEAR(gain(), each.gain, 1e-4f) << each.distance;
    }
    Audio::SetVolume(0.5f);
    EXPECT_EQ(gain(), 0.5f);
    listener.SetEnabled(false);
    EXPECT_EQ(gain(), 0);
    EXPECT_TRUE(source.playing());
}

TEST_F(SoundSourceTest, ASceneLoadEndsItsSoundsAndKeepsTheVolume) {
    Scenes::Add({"Next", [] {}});
    source.Play();
    Audio::PlayAtPoint(second, {});
    Audio::SetVolume(0.25f);
    Scenes::Load("Next");
    // Two steps are far shorter than the clip, so the sounds end because of the load.
    Step(2);
    EXPECT_TRUE(Audio::Running().empty());
    EXPECT_EQ(Audio::Volume(), 0.25f);
}

}  // namespace
}  // namespace bw
