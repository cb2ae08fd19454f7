/*
 * Keeps one sprite per gun and draws it from the gun's own mesh, which is looked up only when the
 * sprite's draw function runs.
 */
#include "content/weapons/gun_picture.h"

#include "content/weapons/silhouette.h"

namespace bw {

SpritePtr GunPicture(Gun gun) {
    static std::array<SpritePtr, kGunCount> pictures;
    SpritePtr& picture = pictures.at(static_cast<size_t>(gun));
    const auto draw = [gun](IVec2 pixels) { return SideSilhouette(*ModelOf(gun).mesh, pixels.x, pixels.y); };
    if (!picture) picture = std::make_shared<const Sprite>(Sprite{.size = kGunPictureSize, .draw = draw});
    return picture;
}

}  // namespace bw
