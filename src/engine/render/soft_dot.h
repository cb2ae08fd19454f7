#pragma once

#include "engine/render/texture.h"

namespace bw {

/// A white disc whose opacity falls smoothly from the middle to the rim.
const TexturePtr& SoftDot();

}  // namespace bw
