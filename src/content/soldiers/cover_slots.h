#pragma once

#include "engine/scene/object.h"

namespace bw {

class CoverPosition;

/// Offers something that stands on the origin of `cover` and runs along its x to soldiers, from both sides.
/// The slots are added as a last child. `playerSign`, if any, is hidden while a soldier holds one.
CoverPosition& AddSoldierSlots(Object& cover, float length, float depth, Ref<Object> playerSign = nullptr);

}  // namespace bw
