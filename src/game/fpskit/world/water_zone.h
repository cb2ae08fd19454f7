#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/render/atmosphere.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace bw {

class FPSPlayer;
class FPSRigidBodyWalker;
class ParticleEmitter;
class SoundSource;

/// A trigger whose top is a surface of water. The first-person player wades, swims and dives in it, and
/// while his camera is below the surface the scene looks and sounds so.
class WaterZone final : public Component {
public:
    SoundPtr underwaterSound;
    std::vector<Ref<SoundSource>> aboveWaterAudioSources;
    Ref<Object> waterPlane;     ///< The surface from below; it follows him.
    Ref<Object> waterPlaneTop;  ///< The surface from above.
    float rippleEmitDelay = 0.5f;

    bool changeSunlightColor = false;
    Color underwaterSunightColor{0.15f, 0.32f, 0.4f};
    bool underwaterLightEnabled = false;
    Color underwaterLightColor;
    bool underwaterFogEnabled = false;
    Color underwaterFogColor;
    float underwaterLinearFogStart = 0, underwaterLinearFogEnd = 15;

    bool useCausticsLight = false;
    Ref<Object> causticsLight;  ///< Its Drawable shows the `frames` in turn.
    std::vector<TexturePtr> frames;
    float fps = 30;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Immerse();
    void StirSurface();
    void Splash(const Object& cause);
    void LeaveWater();
    void StartUnderwaterEffects();
    void ContinueUnderwaterEffects();
    void StopUnderwaterEffects();
    void ShowUnderwater(bool under) const;
    void NextFrame();
    float surface() const;
    Vec3 OnSurface(const Object& above, float lift) const;

    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<SoundSource> audioSource;
    Ref<Object> waterSplash;
    Ref<ParticleEmitter> rippleEffect, bubblesEffect, splashTrail;
    Atmosphere aboveWater_;
    float underwaterYpos = 0;
    float rippleEmitTime = 0, splashTrailTime = 0, lastSplashTime = -1;
    bool swimTimeState = false, effectsState = false;
    size_t index = 0;
};

}  // namespace bw
