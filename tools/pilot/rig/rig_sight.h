#pragma once

#include "engine/scene/object.h"
#include "pilot/hands.h"

namespace bw::rig {

/// The rig's view: the main camera.
Object& View();
/// His feet.
Vec3 Position();
/// Drags the look pad toward a point; returns by how many degrees the view still misses it.
float AimAt(Hands& hands, Vec3 point);

}  // namespace bw::rig
