#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace bw {

class AIR;
class Drawable;
class FPSPlayer;
class FPSRigidBodyWalker;
class SoundSource;
class WeaponEffects;

/// A kit soldier's gun. Each request fires one shot, or a burst spaced by the fire rate, from his eyes
/// toward the brain's aim point; it hurts through the kit's damage receivers.
class NPCAttack final : public Component {
public:
    Ref<AIR> AIComponent;
    Ref<WeaponEffects> WeaponEffectsComponent;
    Ref<FPSRigidBodyWalker> FPSWalker;
    Ref<Object> playerObj, myTransform;
    Vec3 targetPos;
    float inaccuracy = 0.5f;  ///< Metres of scatter on each axis.
    float fireRate = 0.097f;  ///< Seconds between the shots of a burst.
    int burstShots = 0;       ///< Shots of a burst, the first one included.
    int randomShots = 0;      ///< Extra shots: up to, not including, this many.
    float force = 20;         ///< Push on what is struck.
    float damage = 10;        ///< A hit deals this to twice this.
    bool isMeleeAttack = false;
    float damageAmt = 0;
    bool doneShooting = true;
    int shotsFired = 0;
    bool randBurstState = false;
    int randShotsAmt = 0;
    bool shooting = false;   ///< A shot went off less than `fireRate` ago.
    bool reloading = false;  ///< While set, nothing fires.
    bool mFlashState = false;
    Vec3 rayOrigin, targetDir;
    std::vector<Hit> hits;
    bool hitObject = false;
    Ref<Drawable> muzzleFlash;
    Ref<Object> muzzleFlashTransform;
    SoundPtr firesnd;
    float fireFxRandPitch = 0.86f;  ///< Lowest pitch of the shot.
    Ref<SoundSource> aSource;
    float shootStartTime = 0;

    void Fire();
    void FireOneShot();

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool TargetHeld() const;
    void Damage(Object& struck);
};

/// Hands soldiers' hits on the player's leaning head to the player.
class LeanColliderDamage final : public Component {
public:
    Ref<FPSPlayer> FPSPlayerComponent;

    void ApplyDamage(float damage);

private:
    void OnStart() override;
};

}  // namespace bw
