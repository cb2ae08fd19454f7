#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The trigger on a direct child of a soldier from which he can be taken down.
class ActivePlayerStealth final : public Component {};

}  // namespace bw
