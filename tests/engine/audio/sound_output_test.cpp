/*
 * Mixes sound in memory and checks what would be heard. Listen steps the world, updates the output
 * and renders one frame of samples, in that order, and keeps the highest level per channel for the
 * tests to compare. The last test opens the default output in a process without a sound driver.
 */
#include "engine/audio/sound_output.h"

#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/speech/speech.h"
#include "support/world_test.h"

namespace bw {
namespace {

SoundPtr Hum(float level = 0.5f) {
    return std::make_shared<Sound>("Hum", 1.0f, [level] {
        Sound::Samples samples(Sound::kDefaultRate);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = level * std::sin(static_cast<float>(i) * 0.1f);
        return samples;
    });
}

class SoundOutputTest : public WorldTest {
protected:
    /// The peak of the left and the right channel.
    Vec2 Listen(float seconds) {
        Vec2 peak;
        for (int frame = Round(seconds / frameTime); frame > 0; --frame) {
            Step();
            output.Update();
            const std::vector<float> mix = output.Render(frameTime);
            for (int i = 0; i < std::ssize(mix); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(mix[i]));
        }
        return peak;
    }
    bool FallsSilent() {
        // The first 0.1 s is thrown away so that the tail of a sound does not count. A call
        // therefore uses up 0.2 s, which matters with sounds of 1 s.
        Listen(0.1f);
        return Length(Listen(0.1f)) < 1e-3f;
    }

    SoundOutput output{SoundOutput::Device::Loopback};
    Object& ears = Object::Make("Ears").Add<SoundListener>().object();
    SoundSource& source = Object::Make("Horn").Add<SoundSource>();
};

TEST_F(SoundOutputTest, APlacedSoundIsLouderOnItsOwnSide) {
    Audio::PlayAtPoint(Hum(), {0, 0, 2});
    for (const float yaw : {-90.0f, 90.0f}) {
        ears.SetEuler({0, yaw, 0});
        Listen(0.1f);
        const Vec2 peak = Listen(0.1f);
        // The sound lies at z 2, so a listener turned to -90 has it on the right, channel y, and
        // one turned to 90 on the left.
        EXPECT_GT(yaw < 0 ? peak.y : peak.x, 0.05f + 2 * (yaw < 0 ? peak.x : peak.y));
    }
}

TEST_F(SoundOutputTest, ALoopIsHeardUntilPausedSuspendedOrStopped) {
    source.clip = Hum();
    source.loops = true;
    source.Play();
    // Longer than the 1 s clip, so what is heard afterwards proves the loop.
    Listen(1.5f);
    EXPECT_FALSE(FallsSilent());
    for (const auto hold : {Audio::SetPaused, Clock::SetSuspended}) {
        hold(true);
        EXPECT_TRUE(FallsSilent());
        hold(false);
        EXPECT_FALSE(FallsSilent());
    }
    source.Stop();
    EXPECT_TRUE(FallsSilent());
}

TEST_F(SoundOutputTest, AScheduledSoundStartsBetweenFrames) {
    frameTime = 0.1f;
    source.clip = Hum();
    source.PlayAt(Audio::Now() + 0.25);
    Step();
    output.Update();
    const std::vector<float> mix = output.Render(0.3f);
    const auto onset = std::ranges::find_if(mix, [](float sample) { return std::abs(sample) > 0.01f; });
    // The step has used up 0.1 of the 0.25 s, which leaves 0.15 s of silence. The 2 stands for the
    // two interleaved channels.
    EXPECT_NEAR(static_cast<double>(onset - mix.begin()) / 2 / SoundOutput::kRate, 0.15, 0.006);
}

TEST_F(SoundOutputTest, TheQuietestSoundLosesItsVoiceUntilOneIsFree) {
    Audio::PlayAtPoint(Hum(), {}, 0.5f);
    EXPECT_FALSE(FallsSilent());
    const SoundPtr blank = Hum(0);
    // These carry no signal but have full gain, and gain decides who keeps a voice, so they push
    // out the hum at half volume.
    for (int i = 0; i < SoundOutput::kVoiceLimit; ++i) source.PlayOnce(blank);
    EXPECT_TRUE(FallsSilent());
    source.Stop();
    EXPECT_FALSE(FallsSilent());
}

TEST_F(SoundOutputTest, SpeechIsHeardAboveTheRestUntilSilenced) {
    source.clip = Hum(0);
    source.loops = true;
    source.Play();
    Speech::Speak("This line is dropped.");
    Step();
    Speech::Speak("Take the harbour \xE2\x80\x94 and hold it until the fleet arrives.");
    // Speech gets ready in real time, so this waits up to 40 s for a second sound to run. The
    // length check below tells the long line from the dropped one.
    for (int tries = 0; tries < 20000 && Audio::Running().size() < 2; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    EXPECT_GT(Audio::Running().at(1).sound->length(), 2.5f);
    EXPECT_GT(Listen(1).x, 0.2f);
    EXPECT_LT(Audio::Running().at(0).gain, 0.5f);
    Speech::Silence();
    EXPECT_TRUE(FallsSilent());
}

TEST(MissingSoundDeviceDeathTest, IsOneWarningAndSilence) {
    // In a process of its own, because OpenAL reads its settings only once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        SoundOutput output;
        output.Update();
        // Exits while the output is still in scope. Code 0 means that Exists() was false.
        std::exit(SoundOutput::Exists());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "Playing without sound");
}

}  // namespace
}  // namespace bw
