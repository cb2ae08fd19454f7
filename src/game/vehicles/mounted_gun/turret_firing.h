#pragma once

#include <vector>

#include "engine/physics/physics.h"

namespace bw {

class ParticleEmitter;
class SoundSource;

/// The mounted machine gun. Its object also has the mount's TurretRotation, and the record that soldiers
/// who hear it go after.
class TurretFiring final : public Component {
public:
    static constexpr size_t kCasingCount = 10;

    static inline Ref<TurretFiring> Instance;

    std::vector<Ref<ParticleEmitter>> muzzle;
    LayerMask layerMask;
    float fireRate = 0;  ///< Seconds between shots.
    float timer = 0;
    Ref<SoundSource> GunSound;
    Ref<Object> RecoilAnimationObj;  ///< Its controller has the states "RecoilAnimation" and "Empty".
    Ref<Object> caseSpawn;
    /// At least kCasingCount bodies. One is thrown again once it has hidden itself.
    std::vector<Ref<Object>> BulletCasing;
    Ref<Object> CameraObj;  ///< Shots fly along its forward axis.
    Vec3 Temp;              ///< Added to every hit point.

    void Shoot(const Hit& hit);
    void RemoveFromDogSigth(Object&) {}

private:
    void OnStart() override;
    void OnFrame() override;

    void Fire();
    void ThrowCasing();
    void GameComplete();
};

}  // namespace bw
