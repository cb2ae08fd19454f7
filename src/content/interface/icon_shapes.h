#pragma once

#include "content/interface/icons.h"
#include "content/interface/painter.h"

namespace bw {

/// The side of the square that icons are drawn in.
inline constexpr float kIconSize = 100;

Silhouette ShapeOf(Icon icon);

}  // namespace bw
