#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bw {

class FPSPlayer;
class Label;
class NPCSpawner;
class SoundSource;

/// One wave: entry i of each list is for the manager's spawner i.
struct MultiDimensionalInt {
    std::vector<int> NpcCounts;  ///< Soldiers to make in all.
    std::vector<int> NpcLoads;   ///< Soldiers alive at once.
    std::vector<float> NpcDelay;
    std::vector<Template> NpcTypes;
};

/// The wave counter, "Wave n - Remaining : m", and its shadow.
class WaveText final : public Component {
public:
    int waveGui = 0, waveGui2 = 0;
    int oldWave = -512, oldWave2 = -512;
    Color textColor = kWhite;
    Ref<Label> uiTextComponent;

private:
    void OnEnabled() override;
    void OnFrame() override;
};

/// The warm-up countdown and the wave's announcements, and its shadow.
class WarmupText final : public Component {
public:
    float warmupGui = 0;
    float oldWarmup = -512;
    Color textColor = kWhite;
    bool waveBegins = false, waveComplete = false;
    Ref<Label> uiTextComponent;

private:
    void OnEnabled() override;
    void OnFrame() override;
};

/// The kit's wave survival: each wave's settings go into the spawners, a warm-up counts down, the spawners
/// are let go, and once every soldier of the wave is dead the next wave warms up. After the last comes the
/// first again.
class WaveManager final : public Component {
public:
    Ref<FPSPlayer> FPSPlayerComponent;
    std::vector<Ref<NPCSpawner>> NpcSpawners;
    std::vector<MultiDimensionalInt> waves;
    float warmupTime = 30;
    float startTime = -512;  ///< Of the current wave; "WAVE COMPLETE" shows for 3 s from it.
    float countDown = 0;
    int NpcsToSpawn = 0;  ///< Of the current wave, all spawners together.
    int killedNpcs = 0;
    int waveNumber = 0;  ///< From 1.
    SoundPtr waveStartFx, waveEndFx;
    Ref<SoundSource> asource;
    bool fxPlayed = false, fxPlayed2 = false, lastWave = false;
    Ref<bw::WaveText> WaveText, WaveTextShadow;
    Ref<bw::WarmupText> WarmupText, WarmupTextShadow;
    Color tempColor, tempColor2;
    Ref<Object> WarmupUIText1, WarmupUIText2;
    Vec2 warmupTextPos1Orig, warmupTextPos2Orig, warmupTextPos1, warmupTextPos2;

    /// Warms up and lets the next wave go. Runs to the wave's release and the fading of its texts.
    Routine StartWave();
    Routine FadeWarmupText();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void ShowWave(int number);
    void ShowRemaining();
    void ShowCountDown();
    void SetWarmupFlags(bool begins, bool complete);
    void LoadWave(const MultiDimensionalInt& wave);
    void PlaceWarmupTexts(Vec2 first, Vec2 second);
    void TintWarmupTexts();

    int warmups_ = 0;  ///< Counts the warm-ups begun; only the newest may go on.
};

}  // namespace bw
