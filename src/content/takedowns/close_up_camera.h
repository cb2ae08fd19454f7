#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Adds the takedowns' camera, hidden, as a child of the player, with a move for each stealth kill.
Object& AddCloseUpCamera(Object& player);

}  // namespace bw
