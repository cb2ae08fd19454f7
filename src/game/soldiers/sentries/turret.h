#pragma once

#include "engine/scene/object.h"

namespace bw {

/// An enemy gun emplacement.
class Turret final : public Component {
public:
    Ref<Object> target;
};

}  // namespace bw
