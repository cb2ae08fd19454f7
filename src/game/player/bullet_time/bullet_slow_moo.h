#pragma once

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;
class EnemyController;

/// The bullet that the camera follows. It flies straight to where the shot was aimed, and kills the soldier
/// who stood there.
class BulletSlowMoo final : public Component {
public:
    /// The models, numbered from 1.
    Ref<Object> PistolBullet, TwinPistolBullet, RilfeBullet, SubMachineGunBullet, MachineGunBullet;
    Ref<Object> visualTransform;  ///< The one that is shown.
    Vec3 rotationSpeed;           ///< Its spin, in degrees a second.
    Ref<Object> FireMuzzleEffect;
    Template Blood;

    /// Shows that model; any other number shows none. It also silences the music and lifts the trigger.
    void ActiveBullet(int BulletNum);
    void Launch(float shootingForce, Object& hitTransform, Vec3 hitPoint);
    void RemoveFromDogSigth(const Object& obj);

    float GetBulletSpeed() const { return shootingForce; }
    Ref<Object> GetHitEnemyTransform() const { return hitTransform; }

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// The record of the soldier who was aimed at, if he can still be killed.
    Ref<CharacterStats> Victim() const;
    void Arrive(bool bleeds);
    void SprayBlood();
    void Kill(CharacterStats& victim);
    void ShootEnemy(const Object& hitTransform, EnemyController& enemy);

    float shootingForce = 0;  ///< Metres a second.
    Vec3 direction;
    Ref<Object> hitTransform;
    Vec3 hitPoint;
    bool isEnemyShot = false;  ///< It has felled a ragdoll target.
    bool HitOnce = true;       ///< It has not arrived yet.
};

}  // namespace bw
