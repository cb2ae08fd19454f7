#pragma once

#include "engine/scene/object.h"

namespace bw {

class Image;

/// On an enemy vehicle or gun, whose health is the fill of `HealthBar`. Whoever hits it lowers that.
class EnemyHealth final : public Component {
public:
    Ref<Image> HealthBar;
};

}  // namespace bw
