#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A ring of light on the ground, as the last child of `parent`: it shows where to stand.
Object& AddBeacon(Object& parent, float radius);

}  // namespace bw
