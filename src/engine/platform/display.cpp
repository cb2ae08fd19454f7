/*
 * Holds the current world's screen size, the drawing size asked for, if any, and the wake flag.
 */
#include "engine/platform/display.h"

#include <optional>

#include "engine/scene/world.h"

namespace bw::Display {
namespace {

struct DisplayState final : Service {
    IVec2 size{1280, 720};
    std::optional<IVec2> renderSize;
    bool keptAwake = false;
};

IVec2 AtLeastOnePixel(IVec2 size) {
    return glm::max(size, IVec2{1});
}

}  // namespace

IVec2 Size() {
    return Use<DisplayState>().size;
}

void SetSize(IVec2 pixels) {
    // Being told the same size again must not drop the render size.
    if (AtLeastOnePixel(pixels) == Size()) return;
    Use<DisplayState>().size = AtLeastOnePixel(pixels);
    Use<DisplayState>().renderSize.reset();
}

IVec2 RenderSize() {
    // The wish is capped on each axis when read: 1920 x 600 on a 1280 x 720 screen gives 1280 x
    // 600.
    return glm::min(Use<DisplayState>().renderSize.value_or(Size()), Size());
}
void SetRenderSize(IVec2 pixels) {
    Use<DisplayState>().renderSize = AtLeastOnePixel(pixels);
}

bool KeptAwake() {
    return Use<DisplayState>().keptAwake;
}
void SetKeptAwake(bool awake) {
    Use<DisplayState>().keptAwake = awake;
}

}  // namespace bw::Display
