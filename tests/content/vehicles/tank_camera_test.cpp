#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/vehicles/pellam_camera.h"
#include "pilot/sortie.h"

namespace bw {
namespace {

/// Points of a tank, in its own axes: the turret ring and the ends of the hull.
constexpr std::array<Vec3, 5> kLookedAt{
    {{0, 2, 0}, {0, 1.2f, 3}, {0, 1.2f, -3}, {1.6f, 1.2f, 0}, {-1.6f, 1.2f, 0}}};
constexpr int kFramesPerSample = 15;

/// The expert plays a tank level from the title screen, as the player would, and the orbit camera is looked
/// at twice a second from the first moment of play to the end.
class TankCamera : public testing::TestWithParam<int> {};

TEST_P(TankCamera, NeverHasAWallBetweenItAndTheTank) {
    Sortie sortie({.level = GetParam()});
    std::vector<std::string> unseen;
    for (int frame = 0; sortie.outcome() == Sortie::Outcome::Open; ++frame) {
        sortie.Step();
        if (sortie.playSeconds() <= 0 || frame % kFramesPerSample != 0 || !PellamCamera::Instance) continue;
        const PellamCamera& camera = *PellamCamera::Instance;
        const Object& tank = *camera.tank;
        const Vec3 eye = camera.object().position();
        // Seen while any of the turret and the hull's four ends is in sight; a post may hide one of them.
        int hidden = 0;
        std::string struck;
        for (const Vec3& part : kLookedAt) {
            const Vec3 point = tank.PointToWorld(part);
            // The unseen walls at a level's edge, on the sensor layer, hide nothing.
            const std::optional<Hit> hit =
                Physics::CastLine(point, eye, LayerMask::AllBut({Layer::Sensor}), Among::Scenery);
            if (!hit) break;
            ++hidden;
            struck = hit->bodyObject().name();
        }
        if (hidden == std::ssize(kLookedAt)) {
            const Vec3 at = tank.position();
            unseen.push_back(Concat(sortie.playSeconds(), " s: ", struck, ", tank at ", Round(at.x), ", ",
                                    Round(at.z), ", camera at ", Round(eye.x), ", ", Round(eye.z)));
        }
    }
    EXPECT_EQ(sortie.outcome(), Sortie::Outcome::Complete);
    for (const std::string& line : unseen) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Every, TankCamera, testing::Values(6, 19, 25), testing::PrintToStringParamName());

}  // namespace
}  // namespace bw
