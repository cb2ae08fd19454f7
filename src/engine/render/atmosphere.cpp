#include "engine/render/atmosphere.h"

namespace bw {

float Atmosphere::Fog::HiddenAt(float depth) const {
    if (!enabled) return 0;
    // It thickens fast at first and evenly toward its end, as the shader's t (2 - t).
    const float ramp = Clamp((depth - start) / Span(), 0, 1);
    return ramp * (2 - ramp);
}

float Atmosphere::Fog::Span() const {
    return std::max(end - start, 0.01f);
}

}  // namespace bw
