/*
 * Scores the music as text and has a Band play it into the mix, part by part, with a reverb over
 * the whole at the end. Parts do not wait for one another: each Play or Snare call names the beat
 * it starts on, so their lengths must add up by hand. The two themes loop, and their recipes take
 * their lengths from the same bar counts and tempos that the parts are written to.
 */
#include "content/sound/recipes.h"
#include "content/sound/synth/band.h"
#include "engine/core/strings.h"

namespace bw::synth {
namespace {

constexpr float kMenuTempo = 84, kMissionTempo = 108;
constexpr int kMenuBars = 16, kMissionBars = 8;

// Counts four beats to a bar. The menu's 16 bars at 84 last about 45.7 seconds and the mission's 8
// at 108 about 17.8. A part that does not fill its bars leaves a hole before the loop restarts.
constexpr float SecondsOf(int bars, float tempo) {
    return static_cast<float>(bars) * 4 * 60 / tempo;
}

/// A slow march in D minor: a horn call, and its answer in the major.
void MenuTheme(Mix& mix) {
    Band band(mix, kMenuTempo);
    band.Play(Horn, 0.8f, 0,
              "D4:1.5 A3:0.5 D4:1 E4:1 | F4:3 E4:0.5 D4:0.5 | C4:1.5 F4:0.5 A4:1 G4:1 | G4:3 -:1 |"
              " D4:1.5 A3:0.5 D4:1 F4:1 | Bb4:2 A4:1 G4:1 | F4:1.5 G4:0.5 E4:2 | D4:3 -:1 |"
              " F4:1.5 F4:0.5 Bb4:1 C5:1 | A4:3 F4:1 | G4:1.5 A4:0.5 Bb4:1 D5:1 | C5:3 A4:0.5 C5:0.5 |"
              " D5:2 C5:1 Bb4:1 | A4:1.5 F4:0.5 D4:2 | G4:1.5 F4:0.5 E4:1 D4:1 | E4:2 C#4:1 A3:1");
    // A second, softer horn joins at beat 32, the start of the ninth bar, and fills the remaining
    // eight.
    band.Play(Horn, 0.35f, 32, "D4:4 | C4:4 | D4:4 | E4:4 | F4:4 | F4:2 A3:2 | Bb3:4 | A3:2 -:2");
    band.Play(Strings, 0.24f, 0,
              "D3+F3+A3:4 | D3+F3+Bb3:4 | C3+F3+A3:4 | C3+E3+G3:4 |"
              " D3+F3+A3:4 | D3+G3+Bb3:4 | D3+F3+A3:2 C#3+E3+A3:2 | D3+F3+A3:4 |"
              " D3+F3+Bb3:4 | C3+F3+A3:4 | D3+G3+Bb3:4 | E3+G3+C4:4 |"
              " F3+Bb3+D4:4 | F3+A3+D4:4 | D3+G3+Bb3:4 | C#3+E3+A3:4");
    // One bass note for each bar, following the chords of the strings above; change the two
    // together.
    constexpr const char* kRoots[kMenuBars] = {"D2",  "Bb1", "F2", "C2", "D2",  "G2", "A1", "D2",
                                               "Bb1", "F2",  "G2", "C2", "Bb1", "D2", "G2", "A1"};
    for (int bar = 0; bar < kMenuBars; ++bar) {
        const std::string root = kRoots[bar];
        const float beat = 4.0f * bar;
        band.Play(Basses, 0.5f, beat, Concat(root, ":1.5 ", root, ":0.5 ", root, ":2"));
        // The kettledrum marks every other bar. Its written length does not shorten the drum,
        // which rings for a fixed time.
        if (bar % 2 == 0) band.Play(Kettledrum, 0.7f, beat, root + ":4");
        // Sixteen letters make one bar. Every fourth bar closes with a roll, and the second half
        // is louder.
        band.Snare(bar < 8 ? 0.2f : 0.3f, beat, bar % 4 == 3 ? "X..xx.x.X.x.rrrr" : "X..xx...X...x.xx");
    }
    mix.Reverb(2.2f, 0.3f);
}

/// A pulse that stays under the gunfire.
void MissionTheme(Mix& mix) {
    Band band(mix, kMissionTempo);
    // The patterns below are two bars long, 8 beats or 32 snare letters, so the loop steps by two
    // and kMissionBars must stay even.
    for (int bar = 0; bar < kMissionBars; bar += 2) {
        const float beat = 4.0f * bar;
        band.Play(Basses, 0.6f, beat,
                  "D2:0.5 D2:0.5 -:0.5 D2:0.5 D2:0.5 -:0.5 F2:0.5 D2:0.5 | D2:0.5 D2:0.5 -:0.5 D2:0.5 D2:0.5 "
                  "-:0.5 C2:0.5 A1:0.5");
        band.Play(Kettledrum, 0.6f, beat, "D2:7 A1:1");
        band.Snare(0.16f, beat, "....X..x....X.......X..x..x.rrrr");
    }
    band.Play(Strings, 0.22f, 0, "D3+A3:8 | D3+Bb3:8 | F3+A3:8 | E3+G3:4 E3+A3:4");
    band.Play(Horn, 0.3f, 16, "D4:3 F4:1 | A3:4 | G3:3 Bb3:1 | A3:4");
    mix.Reverb(1.8f, 0.28f);
}

void Victory(Mix& mix) {
    Band band(mix, 120);
    // Three quick notes fill the first beat. The last chord comes on beat 3, together with the
    // strings, the drum and the final snare accent. The horn's 6 beats take 3 seconds at this
    // tempo, and the recipe's 4.2 leave room for the tail.
    band.Play(Horn, 0.7f, 0, "A3:0.33 D4:0.33 F#4:0.34 F#4+A4:1 E4+G4:0.5 E4+A4:0.5 F#4+A4+D5:3");
    band.Play(Strings, 0.3f, 1, "D3+A3:2 D2+D3+A3:3");
    band.Play(Kettledrum, 0.8f, 1, "D2:1 A1:1 D2:1");
    band.Snare(0.35f, 0, "rrrrX...x.x.X");
    mix.Reverb(1.6f, 0.3f);
}

void GameOver(Mix& mix) {
    Band band(mix, 76);
    band.Play(Horn, 0.7f, 0, "F4:1 E4:0.75 C#4:0.25 D4:2.5");
    band.Play(Strings, 0.35f, 0, "Bb2+G3:1 A2+G3:1 D2+A2+F3:2.5");
    // The second stroke, on beat 2, lands with the closing chord of horn and strings.
    band.Play(Kettledrum, 0.8f, 0, "G2:2 D2:2");
    mix.Reverb(1.8f, 0.3f);
}

}  // namespace

Topic MusicSounds() {
    return {
        {Sfx::Victory, {"Victory", 4.2f, 0.5f, Victory}},
        {Sfx::GameOver, {"GameOver", 4.8f, 0.5f, GameOver}},
        {Sfx::MenuTheme, {"MenuTheme", SecondsOf(kMenuBars, kMenuTempo), 0.55f, MenuTheme, Plays::Looped}},
        {Sfx::MissionTheme,
         {"MissionTheme", SecondsOf(kMissionBars, kMissionTempo), 0.3f, MissionTheme, Plays::Looped}},
    };
}

}  // namespace bw::synth
