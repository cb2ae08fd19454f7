#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A giant egg in a nest of straw that stands on its origin, with an objective's markers. A shot breaks it.
Object& BuildEgg();

}  // namespace bw
