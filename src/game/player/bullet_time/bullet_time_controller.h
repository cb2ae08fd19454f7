#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class BulletSlowMoo;
class CameraCartController;
class LenswayPathController;
class SmoothTrack;
class SoundSource;
class TimeScaleController;
class ViewDirector;

/// Directs the sequence that follows a bullet: a dolly rides round it in flight, the view cuts to the victim
/// in slow motion, and then play goes on. However a sequence goes, its end gives the player back his body,
/// camera, HUD and time, and lets the soldiers move and fire.
class BulletTimeController final : public Component {
public:
    struct TargetTrackingSetup {
        Ref<LenswayPathController> avaliableTrack;
        Template avaliableDolly;  ///< Its root has a CameraCartController.
    };
    /// For shots strictly between the two distances.
    struct BulletTrackingSetup : TargetTrackingSetup {
        float minDistance = 0;
        float maxDistance = 0;
    };

    static inline Ref<BulletTimeController> Instance;

    Ref<ViewDirector> cameraBrain;  ///< Its object is shown only during a sequence.
    std::vector<BulletTrackingSetup> bulletTackingSetup;
    std::vector<TargetTrackingSetup> enemyTrackingSetup;
    float distanceToChangeCamera = 2;
    /// Real seconds from the cut, pauses apart. A bullet that has not arrived by then kills nobody.
    float finishingCameraDuration = 3;
    Ref<Object> SecondLensway_Pos;  ///< Where the victim's track is put.
    Ref<SoundSource> BulletStartingAndFlyingSound;
    Ref<SoundSource> BulletHitSound;
    Ref<Object> MusicObj, MusicObj2, MusicObj3;  ///< Optional; hidden during a sequence.

    bool HitAnEnemy = false;  ///< The last cut found a track round its victim.

    /// The shooter has switched the play camera and the HUD off, and frozen himself and the soldiers.
    void StartSequence(BulletSlowMoo& activeBullet, Vec3 targetPosition);
    /// Begins the wait that ends the sequence, unless that has begun.
    void DestroySlowMoo();
    void ShowMusic(bool shown) const;
    bool running() const { return running_; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// One at random of those that are clear there, or none.
    const TargetTrackingSetup* ChooseTrack(std::vector<const TargetTrackingSetup*> candidates,
                                           const Object& place, Quat orientation) const;
    void FollowBullet(const TargetTrackingSetup& setup);
    void CutToVictim();
    bool FilmVictim(Object& victim);
    void CopyLensway(const TargetTrackingSetup& setup);
    void DestroyLenswaySetup();
    Routine Finish();
    void RestorePlay();

    Ref<TimeScaleController> timeScaleController;
    Ref<SmoothTrack> trackInstance;
    Ref<CameraCartController> dollyInstance;
    Ref<BulletSlowMoo> activeBullet;
    Vec3 targetPosition;
    bool isLastCameraActive = false;
    bool running_ = false;
    bool finishing_ = false;
};

}  // namespace bw
