/*
 * Runs the endless cycle of waves and the texts that announce them. StartWave picks the next wave,
 * loads the paused spawners, counts down and releases them, then leaves the texts to
 * FadeWarmupText; the spawners add to killedNpcs and start it again once that reaches NpcsToSpawn.
 * The manager writes numbers and flags into the text components, which rebuild their labels when a
 * number changes. The two warm-up texts and their shadows share one countdown, one pair of colours
 * and one pair of positions.
 */
#include "game/fpskit/npcs/wave_manager.h"

#include <cmath>
#include <string>

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "game/fpskit/npcs/npc_spawner.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/level/services/localize.h"

namespace bw {
namespace {

constexpr float kCompleteSeconds = 3;  ///< "WAVE COMPLETE" shows this long before the countdown.
constexpr float kFadeFromCountDown = -2.75f;
constexpr float kFadeDrop = 9;  ///< Canvas units a second that the fading texts sink.
constexpr float kWaveEndBulletTime = 1;

/// The player's words for `key`, or `english` while no language is loaded.
std::string Words(std::string_view key, std::string_view english) {
    std::string text = Localize::GetLocalizedString(key);
    return text.empty() ? std::string(english) : text;
}

// Rounds to the nearest whole number, not down: 29.6 gives "30" and 0.4 gives "0".
std::string Whole(float value) {
    return std::to_string(static_cast<int>(std::nearbyint(value)));
}

}  // namespace

void WaveText::OnEnabled() {
    // Values that the counters do not normally take, so the first frame writes the label.
    oldWave = oldWave2 = -512;
    uiTextComponent = Get<Label>();
}

void WaveText::OnFrame() {
    if (waveGui == oldWave && waveGui2 == oldWave2) return;
    uiTextComponent->SetText(Words("kit_wave", "Wave") + " " + std::to_string(waveGui) + " - " +
                             Words("kit_remaining", "Remaining") + " : " + std::to_string(waveGui2));
    uiTextComponent->color = textColor;
    oldWave = waveGui;
    oldWave2 = waveGui2;
}

void WarmupText::OnEnabled() {
    oldWarmup = -512;
    uiTextComponent = Get<Label>();
}

void WarmupText::OnFrame() {
    // A change of flags or colour alone redraws nothing; it shows with the next change of the
    // countdown. FadeWarmupText relies on this: the countdown stands still by then, so the colour
    // set below does not undo the fade.
    if (warmupGui == oldWarmup) return;
    if (waveComplete) {
        uiTextComponent->SetText(Words("kit_wave_complete", "WAVE COMPLETE"));
    } else if (waveBegins) {
        uiTextComponent->SetText(Words("kit_incoming_wave", "INCOMING WAVE"));
    } else {
        uiTextComponent->SetText(Words("kit_warmup_time", "Warmup Time") + " : " + Whole(warmupGui));
    }
    uiTextComponent->color = textColor;
    oldWarmup = warmupGui;
}

void WaveManager::OnStart() {
    FPSPlayerComponent = CameraControl::Main()->playerObj->Get<FPSPlayer>();
    asource = object().Add<SoundSource>();
    asource->positional = 0;
    ShowWave(waveNumber);
    ShowRemaining();
    tempColor = WarmupText ? WarmupText->textColor : kWhite;
    tempColor2 = WarmupTextShadow ? WarmupTextShadow->textColor : kWhite;
    ShowCountDown();
    if (WarmupText) WarmupUIText1 = WarmupText->object();
    if (WarmupTextShadow) WarmupUIText2 = WarmupTextShadow->object();
    // The resting places are read before StartWave runs, since it puts the texts back there each
    // frame.
    if (const Ref<Placement> spot = WarmupUIText1 ? WarmupUIText1->Get<Placement>() : nullptr)
        warmupTextPos1Orig = spot->offset;
    if (const Ref<Placement> spot = WarmupUIText2 ? WarmupUIText2->Get<Placement>() : nullptr)
        warmupTextPos2Orig = spot->offset;
    StartRoutine(&WaveManager::StartWave);
}

void WaveManager::ShowWave(int number) {
    for (const Ref<bw::WaveText>& text : {WaveText, WaveTextShadow}) {
        if (text) text->waveGui = number;
    }
}

void WaveManager::ShowRemaining() {
    for (const Ref<bw::WaveText>& text : {WaveText, WaveTextShadow}) {
        if (text) text->waveGui2 = NpcsToSpawn - killedNpcs;
    }
}

void WaveManager::ShowCountDown() {
    for (const Ref<bw::WarmupText>& text : {WarmupText, WarmupTextShadow}) {
        if (text) text->warmupGui = countDown;
    }
}

void WaveManager::SetWarmupFlags(bool begins, bool complete) {
    for (const Ref<bw::WarmupText>& text : {WarmupText, WarmupTextShadow}) {
        if (!text) continue;
        text->waveBegins = begins;
        text->waveComplete = complete;
    }
}

void WaveManager::OnPhysicsStep() {
    // Spawners raise killedNpcs directly, so the shown number is compared here and caught up with.
    if (WaveText && WaveText->waveGui2 != NpcsToSpawn - killedNpcs) ShowRemaining();
}

// Adds to NpcsToSpawn, so the caller must set it to zero first: entries of 4 and 6 soldiers make
// 10. The spawners stay paused until StartWave releases them.
void WaveManager::LoadWave(const MultiDimensionalInt& wave) {
    for (size_t index = 0; index < NpcSpawners.size(); ++index) {
        const Ref<NPCSpawner>& spawner = NpcSpawners[index];
        // A spawner that this wave has no entry for sits it out.
        if (!spawner || index >= wave.NpcTypes.size() || index >= wave.NpcCounts.size() ||
            index >= wave.NpcLoads.size() || index >= wave.NpcDelay.size()) {
            continue;
        }
        spawner->NPCTemplate = wave.NpcTypes[index];
        spawner->NpcsToSpawn = wave.NpcCounts[index];
        spawner->maxActiveNpcs = wave.NpcLoads[index];
        spawner->spawnDelay = wave.NpcDelay[index];
        NpcsToSpawn += spawner->NpcsToSpawn;
        spawner->pauseSpawning = true;
        spawner->spawnedNpcAmt = 0;
        spawner->huntPlayer = true;
        spawner->unlimitedSpawning = false;
    }
}

void WaveManager::PlaceWarmupTexts(Vec2 first, Vec2 second) {
    if (const Ref<Placement> spot = WarmupUIText1 ? WarmupUIText1->Get<Placement>() : nullptr)
        spot->offset = first;
    if (const Ref<Placement> spot = WarmupUIText2 ? WarmupUIText2->Get<Placement>() : nullptr)
        spot->offset = second;
}

void WaveManager::TintWarmupTexts() {
    if (WarmupText && WarmupText->uiTextComponent) WarmupText->uiTextComponent->color = tempColor;
    if (WarmupTextShadow && WarmupTextShadow->uiTextComponent)
        WarmupTextShadow->uiTextComponent->color = tempColor2;
}

Routine WaveManager::StartWave() {
    // A wave cleared before the last warm-up's texts have faded starts a warm-up of its own; the older one
    // must stop, or both would count the one countdown down.
    const int warmup = ++warmups_;
    // A fade left running would go on lowering the alpha and at its end switch off the labels of
    // the new warm-up.
    StopRoutine(&WaveManager::FadeWarmupText);
    fxPlayed = false;
    countDown = warmupTime;
    ShowCountDown();
    NpcsToSpawn = killedNpcs = 0;
    const int count = static_cast<int>(waves.size());
    // With three waves the number goes 1, 2, 3 and back to 1. lastWave marks that return, so that
    // wave 1 is then announced as following a completed wave, unlike the very first one.
    if (waveNumber < count) {
        ++waveNumber;
    } else {
        lastWave = waveNumber == count;
        waveNumber = 1;
    }
    ShowWave(waveNumber);
    tempColor.a = tempColor2.a = 1;
    SetWarmupFlags(false, false);
    if (waveNumber > 1 || lastWave) {
        startTime = Clock::Now();
        SetWarmupFlags(false, true);
        // fxPlayed2 is cleared at the release, so the end sound and the slow motion come once
        // between two releases.
        if (waveEndFx && !fxPlayed2) {
            asource->volume = 1;
            asource->PlayOnce(waveEndFx);
            if (FPSPlayerComponent)
                FPSPlayerComponent->StartRoutine(&FPSPlayer::ActivateBulletTime, kWaveEndBulletTime);
            fxPlayed2 = true;
        }
        lastWave = false;
    }
    // The range check also covers an empty list, where waveNumber is 1 but there is nothing to
    // load.
    if (waveNumber >= 1 && waveNumber <= count) LoadWave(waves[static_cast<size_t>(waveNumber - 1)]);
    ShowRemaining();

    for (;; co_await NextFrame()) {
        // An older warm-up finds a higher count here and ends: if it began as number 4 and another
        // has made the count 5, it stops at its next frame.
        if (warmup != warmups_) co_return;
        warmupTextPos1 = warmupTextPos1Orig;
        warmupTextPos2 = warmupTextPos2Orig;
        PlaceWarmupTexts(warmupTextPos1, warmupTextPos2);
        // The countdown stands still while the completed wave is announced. The first wave does
        // not wait, because startTime is still -512.
        if (Clock::Now() - startTime > kCompleteSeconds) {
            // waveBegins is passed on as it is; clearing it would replace the incoming wave text
            // with the countdown in the frames after the release.
            SetWarmupFlags(WarmupText && WarmupText->waveBegins, false);
            countDown -= Clock::FrameTime();
            ShowCountDown();
        }
        for (const Ref<Object>& text : {WarmupUIText1, WarmupUIText2}) {
            if (text) text->Get<Label>()->SetEnabled(true);
        }
        TintWarmupTexts();
        // The release does not wait for a start sound: a wave without one begins all the same.
        if (countDown <= 0 && !fxPlayed) {
            for (const Ref<NPCSpawner>& spawner : NpcSpawners) {
                if (spawner) spawner->pauseSpawning = false;
            }
            SetWarmupFlags(true, false);
            fxPlayed = true;
            fxPlayed2 = false;
            if (waveStartFx) {
                asource->volume = 1;
                asource->PlayOnce(waveStartFx);
            }
        }
        // The incoming wave text therefore stands about 2.75 s before it fades.
        if (countDown <= kFadeFromCountDown) {
            StartRoutine(&WaveManager::FadeWarmupText);
            fxPlayed = false;
            co_return;
        }
    }
}

// Alpha drops by 1 a second, so from 1 the fade takes about one second and the texts sink about 9
// units. It starts from the positions StartWave set last, and the next StartWave restores alpha,
// places and labels.
Routine WaveManager::FadeWarmupText() {
    for (;;) {
        const float step = Clock::FrameTime();
        tempColor.a -= step;
        tempColor2.a -= step;
        TintWarmupTexts();
        warmupTextPos1.y -= kFadeDrop * step;
        warmupTextPos2.y -= kFadeDrop * step;
        PlaceWarmupTexts(warmupTextPos1, warmupTextPos2);
        // Tested after the tint, so the last colours written are fully transparent before the
        // labels are switched off.
        if (tempColor.a <= 0 && tempColor2.a <= 0) break;
        co_await NextFrame();
    }
    for (const Ref<Object>& text : {WarmupUIText1, WarmupUIText2}) {
        if (text) text->Get<Label>()->SetEnabled(false);
    }
}

}  // namespace bw
