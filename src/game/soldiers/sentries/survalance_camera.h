#pragma once

#include "engine/audio/sound_source.h"

namespace bw {

class Drawable;
class ParticleEmitter;

/// A camera that sweeps to and fro. When its FieldOfView sees the player it follows him, plays its own
/// source's warning and then raises the alarm. Its child 0 is the intact model.
class SurvalanceCamera final : public Component {
public:
    /// The ends of the sweep, by their world rotations: beyond +47 and beyond -47 degrees of yaw.
    Ref<Object> from, to;
    Ref<Object> LightObj;  ///< The lamp, which is painted green or red.
    Ref<Object> GreenLight, RedLight;
    Ref<SoundSource> AlarmSound;  ///< The siren, on an object of its own.
    Ref<ParticleEmitter> BlastParticle;
    Ref<Object> DestroyedModel;

    bool rotation = true;             ///< It sweeps; otherwise it is locked on the player.
    bool AlarmTimeCompleted = false;  ///< The alarm has sounded for its seven seconds.

    /// Shot to pieces; counted once.
    void DestroyModel();
    bool destroyed() const { return !OnlyOnce3; }
    /// Switched off by a hack.
    void DisableCameras();
    void EnableAlarm() { AlarmEnable = true; }
    void DeactiveAlarm();
    static float ClampAngle(float angle, float min, float max);

private:
    void OnStart() override;
    void OnFrame() override;

    void ResetAlarm();
    void Sweep();
    void WatchPlayer();
    void Alert();
    void AlertEnemies();
    void ShowLamp(bool alarmed);
    void SwitchOff();

    Ref<Object> currentTarget;
    Ref<Drawable> rend;
    bool AlarmEnable = false;  ///< The warning has ended.
    bool OnlyOnce = true;      ///< The warning is to come.
    bool OnlyOnce2 = true;     ///< The alarm is.
    bool OnlyOnce3 = true;     ///< It is whole.
};

/// The cone in which the camera on the same object notices the player.
class FieldOfView final : public Component {
public:
    float viewRadius = 15;
    float viewAngle = 60;  ///< The whole cone.
    LayerMask targetMask;
    LayerMask obstacleMask;  ///< Despite its name, the layers that its sight passes through.
    bool EnemySeesThePlayer = false;

    Vec3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

private:
    void OnStart() override;

    Routine FindTargetsWithDelay(float delay);
    void FindVisibleTargets();
    bool Sees(Vec3 point) const;
};

}  // namespace bw
