#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The whole figure of the first-person player, seen from behind in the outside view and, without head and
/// arms, below the view when he looks down. It finds the rig when it starts, so that it may stand anywhere.
Object& PlaceRigFigure(Vec3 feet);

}  // namespace bw
