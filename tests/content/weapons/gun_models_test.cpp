/*
 * Draws guns from the side and judges them by the opacity of the pixels. One test asks whether the
 * grips and the muzzle lie on the drawn shape, and the other compares the pictures of every pair
 * of guns.
 */
#include "content/weapons/gun_models.h"

#include <gtest/gtest.h>

#include "content/weapons/silhouette.h"

namespace bw {
namespace {

/// Whether the side view shows any of the mesh at a point.
bool Covers(const Mesh& mesh, Vec3 point) {
    constexpr float kPixelsPerMetre = 200;
    const Bounds bounds = mesh.ComputeBounds();
    // Metres become pixels from the corner of the bounds. The picture is two pixels larger than
    // the mesh each way, so a point on the far edge still has a pixel.
    const Vec3 size = bounds.size() * kPixelsPerMetre, at = (point - bounds.min) * kPixelsPerMetre;
    const Bitmap picture = SideSilhouette(mesh, Round(size.z) + 2, Round(size.y) + 2);
    // Rows run downward while y runs up, hence the subtraction.
    return bounds.Contains(point) && picture.at(Round(at.z), Round(size.y - at.y)).a > 0;
}

TEST(GunModels, HandsFindTheGunAndShotsLeaveFromTheEndOfItsBarrel) {
    for (int slot = 0; slot < kGunCount; ++slot) {
        const GunModel& gun = ModelOf(static_cast<Gun>(slot));
        SCOPED_TRACE(gun.id);
        EXPECT_TRUE(Covers(*gun.mesh, {}));
        // The sideways offset is dropped, as a hand may hold the gun beside its middle plane,
        // outside the bounds.
        const Vec3 support = gun.leftGrip.position * Vec3{0, 1, 1};
        EXPECT_TRUE(Covers(*gun.mesh, support) || Covers(*gun.mesh, support + kUp * 0.015f));
        EXPECT_TRUE(Covers(*gun.mesh, gun.muzzle - kForward * 0.005f));
        // At 200 pixels a metre, 15 mm is three pixels beyond the muzzle.
        EXPECT_FALSE(Covers(*gun.mesh, gun.muzzle + kForward * 0.015f));
        EXPECT_GT(gun.ejectionPort.x, 0);
    }
}

TEST(GunModels, NoTwoHaveTheSamePicture) {
    std::vector<Bitmap> pictures;
    for (int slot = 0; slot < kGunCount; ++slot) {
        const Bitmap picture = SideSilhouette(*ModelOf(static_cast<Gun>(slot)).mesh, 128, 48);
        for (size_t other = 0; other < pictures.size(); ++other) {
            int differing = 0;
            for (size_t i = 0; i < picture.pixels.size(); ++i) {
                differing += std::abs(picture.pixels[i].a - pictures[other].pixels[i].a) > 128;
            }
            EXPECT_GT(differing, 100) << "slots " << other << " and " << slot;
        }
        pictures.push_back(picture);
    }
}

}  // namespace
}  // namespace bw
