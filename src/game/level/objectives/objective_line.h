#pragma once

#include "engine/scene/object.h"

namespace bw {

/// An objective's line on the panel. The panel is its grandparent, and its ticks are its children.
namespace ObjectiveLine {

inline void ShowPanel(const Object& line, bool shown) {
    line.parent()->parent()->SetActive(shown);
}

/// Shows the panel, with that child of the line as its tick.
inline void Tick(const Object& line, int tick = 0) {
    ShowPanel(line, true);
    line.child(tick).SetActive(true);
}

}  // namespace ObjectiveLine

}  // namespace bw
