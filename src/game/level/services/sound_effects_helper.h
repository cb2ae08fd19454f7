#pragma once

#include "engine/audio/sound_source.h"

namespace bw {

/// A scene's named sounds, and the enemies' callouts. An operation whose clip is not set plays nothing.
class SoundEffectsHelper final : public Component {
public:
    static inline Ref<SoundEffectsHelper> Instance;
    /// Of the second, placed copy of every plain effect.
    static constexpr float Volume = 1;

    Ref<SoundSource> audioSource;
    Ref<Object> HeadShootObj;  ///< The head-shot banner; optional.
    int random = 0;            ///< The next callout.

    SoundPtr Alright, AsYouWish, YesSir, Affirmative, Attack, EnemySpotted, ArrowRelease, Dead, Victory,
        GameOver, No;
    SoundPtr ClickSound, ActionSound, EnemySound_What, ButtonClick, RPGBlast, CarIn, CarOut, HeadShoot,
        Excelent, Nice;
    SoundPtr PlayerDieSound, HealthPickupSound, AmmoPickupSound, GoGoSound, DogBarkSound, EnemyDogBiteSound;
    SoundPtr Destroy1, Destroy2, StrangledSound, Die1, Die2, Die3;
    SoundPtr EnemyFire, OpenFire, GetDown, GoThere, CircleParameter, PunchingSound, KickSound, LastKickSound;
    SoundPtr cc_de_ya, no_c_nos, GermanCommuncationSound;

    /// The plain effect: once on `audioSource` and once at this object's place.
    void MakeSound(const SoundPtr& clip);

    void ButtonClickSoundEffect() { MakeSound(ButtonClick); }
    void KickSoundEffect() { MakeSound(KickSound); }
    void PunchingSoundEffect() { MakeSound(PunchingSound); }
    void LastKickSoundEffect() { MakeSound(LastKickSound); }
    void StrangledSoundEffect() { MakeSound(StrangledSound); }
    void Die1Effect() { MakeSound(Die1); }
    void Die2Effect() { MakeSound(Die2); }
    void Die3Effect() { MakeSound(Die3); }
    void Destroy1Effect() { MakeSound(Destroy1); }
    void Destroy2Effect() { MakeSound(Destroy2); }
    void DogBarkSoundEffect() { MakeSound(DogBarkSound); }
    void EnemyDogBiteSoundEffect() { MakeSound(EnemyDogBiteSound); }
    void GoGoSoundEffect() { MakeSound(GoGoSound); }
    void HealthPickupSoundEffect() { MakeSound(HealthPickupSound); }
    void AmmoPickupSoundEffect() { MakeSound(AmmoPickupSound); }
    void PlayerDieSoundEffect() { MakeSound(PlayerDieSound); }
    void ExcelentEffect() { MakeSound(Excelent); }
    void NiceEffect() { MakeSound(Nice); }
    void CarInEffect() { MakeSound(CarIn); }
    void CarOutEffect() { MakeSound(CarOut); }
    void DeadSound() { MakeSound(Dead); }
    void ArrowReleaseSound() { MakeSound(ArrowRelease); }
    void VictorySound() { MakeSound(Victory); }
    void GameOverSound() { MakeSound(GameOver); }
    void NoSound() { MakeSound(No); }
    void ClickSoundEffect() { MakeSound(ClickSound); }
    void ActionSoundEffect() { MakeSound(ActionSound); }
    void EnemySound_WhatEffect() { MakeSound(EnemySound_What); }
    void PlayerMovementSounds();
    void PlayerAttackSounds();
    void MeeleDieSoundeffect();
    /// Also shows the banner and restarts its counter.
    void HeadShootEffect();
    /// At most one in two seconds; the others are dropped.
    void RPGBlastEffect();
    void ActiveRPGSound() { RPGBlastOnlyOnce = true; }

    /// A patrol's chatter, as loud as EnemyAI::distance makes it.
    void GermanCommuncationSoundEffect();

    // A callout in a fight. Each brings on the next one.
    void GetDownEffect() { CallOut(GetDown); }
    void GoThereEffect() { CallOut(GoThere); }
    void CircleParameterEffect() { CallOut(CircleParameter); }
    void OpenFireEffect() { CallOut(OpenFire); }
    void no_c_noEffect() { CallOut(no_c_nos); }
    void cc_de_yaEffect() { CallOut(cc_de_ya); }
    void EnemyFireEffect() { CallOut(EnemyFire); }

    // A callout on spotting the player. It cuts the chatter off.
    void GetDownEffect2() { CallOutOnSpotting(GetDown); }
    void GoThereEffect2() { CallOutOnSpotting(GoThere); }
    void CircleParameterEffect2() { CallOutOnSpotting(CircleParameter); }
    void OpenFireEffect2() { CallOutOnSpotting(OpenFire); }
    void no_c_noEffect2() { CallOutOnSpotting(no_c_nos); }
    void cc_de_yaEffect2() { CallOutOnSpotting(cc_de_ya); }
    void EnemyFireEffect2() { CallOutOnSpotting(EnemyFire); }

    /// The next callout of the rotation, as one on spotting.
    void EnemySpotPlayer();
    /// Starts the cycle of one callout every eight seconds.
    void HandlingEnemySounds();
    void StopEnemySounds();

    /// Closes the gate of the enemies' combat sounds for three seconds.
    void DifferentEnemySound2();
    void EnableAttackingSound();
    /// A dying soldier has no pending callout of his own, so there is nothing to cancel.
    void CancelDifferentEnemySound() {}

private:
    void OnCreate() override { Instance = this; }

    void CallOut(const SoundPtr& clip);
    void CallOutOnSpotting(const SoundPtr& clip);
    /// Returns the callout at `random` and moves that on.
    const SoundPtr& TakeCallout();
    Routine EnableEnemySounds();

    bool RPGBlastOnlyOnce = true;
    SoundPtr GermanCommunicationClipRef;
};

}  // namespace bw
