#pragma once

#include "engine/scene/object.h"

namespace bw {

class Label;

/// The display of the points balance.
class ScorePoints final : public Component {
public:
    static inline Ref<ScorePoints> Instance;

    Ref<Label> PointsText;
};

}  // namespace bw
