#pragma once

#include "engine/audio/sound_source.h"

namespace bw {

/// A tank's sounds. All but the shot loop from the start, and are switched by their volumes.
class AudioHandlingScript final : public Component {
public:
    static inline Ref<AudioHandlingScript> Instance;

    Ref<SoundSource> IdleEngine, RunningEngine, Shoot, Brakes;
    Ref<SoundSource> Turret;  ///< Optional.

    void StopSound() { IdleEngine->volume = RunningEngine->volume = 0; }
    void ShootSound() {
        Shoot->volume = 1;
        Shoot->Play();
    }
    void RunningEngineSound() { RunningEngine->volume = 1; }
    void StopRunningEngineSound() { RunningEngine->volume = 0; }
    void IdleEngineSound() { IdleEngine->volume = 1; }
    void StopIdleEngineSound() { IdleEngine->volume = 0; }
    void BrakeSound() { Brakes->volume = 1; }
    void StopBrakeSound() { Brakes->volume = 0; }

private:
    void OnStart() override {
        Instance = this;
        Shoot->volume = Brakes->volume = 0;
        if (Turret) Turret->volume = 0;
        StopSound();
    }
};

}  // namespace bw
