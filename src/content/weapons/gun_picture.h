#pragma once

#include "content/weapons/gun_models.h"
#include "engine/ui/sprite.h"

namespace bw {

inline const Vec2 kGunPictureSize{150, 50};

/// The gun from the side; white, to be tinted.
SpritePtr GunPicture(Gun gun);

}  // namespace bw
