/*
 * Checks which sounds are running after calls to the sound helper: the repeating callouts, the
 * spotting callout that silences the chatter, and the blast with its minimum interval. Playing
 * filters Audio::Running by sound, so other sounds do not disturb a count.
 */
#include "game/level/services/sound_effects_helper.h"

#include "content/level/level_services.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_listener.h"
#include "engine/platform/preferences.h"
#include "game/common/preference_keys.h"
#include "game/soldiers/enemy_ai.h"
#include "support/world_test.h"

namespace bw {
namespace {

class SoundEffectsTest : public WorldTest {
protected:
    SoundEffectsTest() { Object::Make("Ears").Add<SoundListener>(); }

    static std::vector<Audio::Heard> Playing(const SoundPtr& sound) {
        std::vector<Audio::Heard> heard = Audio::Running();
        std::erase_if(heard, [&](const Audio::Heard& each) { return each.sound != sound; });
        return heard;
    }

    SoundEffectsHelper& sounds = BuildSoundEffects();
};

TEST_F(SoundEffectsTest, TheCalloutCycleSkipsEveryOtherOneUntilStoppedOrOnASilentLevel) {
    sounds.HandlingEnemySounds();
    // One callout falls in each eight seconds, and the fourth is GoThere again because the cycle
    // starts over after three.
    for (const SoundPtr& callout : {sounds.GoThere, sounds.OpenFire, sounds.cc_de_ya, sounds.GoThere}) {
        Play(8);
        EXPECT_EQ(Playing(callout).size(), 1u) << callout->name();
    }
    sounds.StopEnemySounds();
    Play(8);
    EXPECT_TRUE(Audio::Running().empty());

    Preferences::WriteInt(Pref::LevelSelected, 6);
    const int next = sounds.random;
    sounds.EnemySpotPlayer();
    EXPECT_TRUE(Audio::Running().empty());
    // The cycle moves on even when the level keeps the callout silent.
    EXPECT_EQ(sounds.random, next + 1);
}

TEST_F(SoundEffectsTest, ASpottingCalloutCutsTheChatterAndFadesByBands) {
    // The distance 25 still belongs to the band of 0.65, while 25.5 gives 0. At gain 0 the sound
    // is still listed as running, which at(0) relies on.
    for (const auto& [distance, volume] :
         {std::pair{10.0f, 1.0f}, {25.0f, 0.65f}, {25.5f, 0.0f}, {33.0f, 0.4f}}) {
        EnemyAI::distance = distance;
        sounds.GermanCommuncationSoundEffect();
        sounds.GetDownEffect2();
        EXPECT_TRUE(Playing(sounds.GermanCommuncationSound).empty());
        EXPECT_FLOAT_EQ(Playing(sounds.GetDown).at(0).gain, volume);
    }
}

TEST_F(SoundEffectsTest, BlastsWithinTwoSecondsSoundOnce) {
    const auto sounded = [&](float after) {
        Play(after);
        const size_t before = Playing(sounds.RPGBlast).size();
        sounds.RPGBlastEffect();
        return Playing(sounds.RPGBlast).size() > before;
    };
    EXPECT_TRUE(sounded(0));
    EXPECT_FALSE(sounded(1));
    // This is 2.1 seconds after the first blast but 1.1 after the refused one, so a refused call
    // does not restart the interval.
    EXPECT_TRUE(sounded(1.1f));
}

}  // namespace
}  // namespace bw
