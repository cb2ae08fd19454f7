// The first-person rig among the range's explosives, water and lift.

#include "content/rig/range_world.h"
#include "content/rig/test_range.h"
#include "engine/scene/scenes.h"
#include "gallery/catalogue.h"
#include "gallery/studio.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/damage/mine_explosion.h"
#include "game/fpskit/world/move_player_and_camera.h"
#include "pilot/hands.h"

namespace bw::gallery {
namespace {

/// Moves the rig from place to place with the range's own tool and takes pictures through its camera.
class WorldVisit {
public:
    explicit WorldVisit(Studio& studio) : studio_(studio) {
        studio.PreferSize({640, 360});
        Scenes::Load(kTestRangeScene);
        Play(3);
    }

    // The hands act before each frame, because a tap or a touch is posted only in Act; frames
    // played straight through the studio would leave it waiting.
    WorldVisit& Play(float seconds) {
        for (int frames = Round(seconds / Studio::kFrameTime); frames > 0; --frames) {
            hands_.Act();
            studio_.PlayFrames(1);
        }
        return *this;
    }
    /// `pitch` is positive up.
    WorldVisit& StandAt(Vec3 feet, float yaw, float pitch = 0) {
        MovePlayerAndCamera::Instance->MovePlayer(feet + kUp, pitch, yaw);
        return Play(1);
    }
    WorldVisit& Tap(std::string_view control) {
        hands_.Tap(control);
        // The first Act presses and the second lifts, so this wait must cover at least two frames.
        // A control out of reach is passed over, and the visit goes on.
        return Play(0.1f);
    }
    WorldVisit& Shoot() {
        pictures_.push_back(studio_.Shoot());
        return *this;
    }
    Bitmap Finish() const { return Sheet(pictures_, 4); }

private:
    Studio& studio_;
    Hands hands_;
    std::vector<Bitmap> pictures_;
};

template <class Device>
void SetOff(Vec3 near) {
    for (const Ref<Device>& device : FindAll<Device>()) {
        // Both places go through Flat first; a device exactly 0.5 away is left alone.
        if (Distance(Flat(device->object().position()), Flat(near)) < 0.5f) device->ApplyDamage(500);
    }
}

Bitmap World(Studio& studio) {
    using namespace Range;
    WorldVisit visit(studio);
    // The second tap undoes the first, so the later stands start from the view that the rig began
    // with.
    visit.StandAt(kStart, 20).Tap("Toggle Camera").Play(3).Shoot().Tap("Toggle Camera").Play(1);
    visit.StandAt(kStart, 20, -75).Shoot();
    visit.StandAt(kBarrels + Vec3{-4, 0, -7}, 30, -5).Shoot();
    SetOff<ExplosiveObject>(kBarrels);
    visit.Play(0.3f).Shoot();
    // The damage comes before StandAt, which plays a second of its own, so this picture is taken
    // 1.25 s after it, against 0.3 s for the barrels.
    SetOff<MineExplosion>(kMines);
    visit.StandAt(kMines + Vec3{-6, 0, -5}, 50, -5).Play(0.25f).Shoot();

    visit.StandAt(kTankLadder + kForward * 1.2f, 180, 35).Shoot();
    visit.StandAt(kTank + Vec3{0, 0.6f, 1}, 160, 5).Shoot();
    visit.Tap("Toggle Camera").Play(1).Shoot().Tap("Toggle Camera");
    // StandAt adds kUp to the feet, so with a unit kUp the point handed to the range's tool lies
    // 0.1 above kTankWater, measured from kTank.
    visit.StandAt(kTank + Vec3{-1, kTankWater - 0.9f, 1.5f}, 150, -10).Shoot();
    visit.StandAt(kLift + Vec3{4, 0, -4}, -45, 20).Shoot();
    visit.StandAt(kLedge + Vec3{3, 0, 0}, -90, 5).Shoot();
    return visit.Finish();
}

const Topic kRigWorld([](Catalogue& catalogue) { catalogue.Add("rig/world", World); });

}  // namespace
}  // namespace bw::gallery
