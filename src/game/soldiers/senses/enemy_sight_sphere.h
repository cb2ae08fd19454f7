#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Tracks the other side around a soldier.
class EnemySightSphere final : public Component {
public:
    void RemoveFromPlayerSoldier(Object& /*victim*/) {}
};

}  // namespace bw
