#pragma once

#include "engine/scene/object.h"

namespace bw {

class Slider;
class Toggle;

/// Keeps the settings' toggles in step with the profile, and applies what is stored when it is created:
/// it belongs on an object that is always active. Only the toggles are required.
class SettingScript final : public Component {
public:
    Ref<Toggle> SoundButton, MusicButton, AutoTargetButton, TwoShoot;
    Ref<Object> FireButton;  ///< The second one.
    /// While set, one change of the automatic aiming is ignored.
    bool first = false;
    Ref<Object> BikeSound, JeepSound, TruckSound;  ///< Shown while the music is on.
    Ref<Object> AudioListenerObject;

    // The toggles' handlers. Each flips what is stored.
    void Sound();
    void Music();
    void AutoTarget();
    void TwoShootFunc();

    void FirstFalse() { first = false; }

private:
    void OnCreate() override;

    void SetSound(bool on);
    void SetMusic(bool on);
    void SetAutoTarget(bool on);
};

/// Keeps the sensitivity slider in step with the profile. Until one has been created the camera cannot
/// turn, so it too belongs on an object that is always active.
class SensitivityScript final : public Component {
public:
    static constexpr float kUsualAim = 0.85f;

    float Aim = 0;
    Ref<Slider> AimObj;

    void Aim_Sensitivity();

private:
    void OnCreate() override;
};

}  // namespace bw
