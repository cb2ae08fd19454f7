#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The template of a fired rocket. It is a trigger, which is all that objective models answer to.
Object& BuildFlyingRocket();

}  // namespace bw
