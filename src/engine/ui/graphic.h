#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bw {

class Surface;

/// Something drawn in its object's rectangle. Disable it to hide it alone.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether touches in its rectangle stop here, however transparent it is.
    bool takesPresses = false;

    virtual void Draw(Surface& surface) const = 0;
};

}  // namespace bw
