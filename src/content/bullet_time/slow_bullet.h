#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The template of the bullet that the camera follows, with its five models, its flash, wake and blood.
Object& BuildSlowBullet();

}  // namespace bw
