#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Places the first-person camera.
class CameraControl final : public Component {
public:
    Ref<Object> playerObj;
};

}  // namespace bw
