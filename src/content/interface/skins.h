#pragma once

#include "engine/ui/sprite.h"

/// The sprites that widgets are made of. All but the panel, the stick's base and the map's rim are pale,
/// to be tinted.
namespace bw::Skin {

// These stretch to any size and keep their corners.
SpritePtr Panel();
/// A raised plate with cut corners.
SpritePtr Plate();
SpritePtr Rounded();
/// The filling of a bar.
SpritePtr Gauge();
/// The line round a Plate, to mark a choice.
SpritePtr Frame();

SpritePtr Disc();
SpritePtr Ring();
SpritePtr Knob();
SpritePtr StickBase();
SpritePtr MapRim();
/// Clear in the middle and solid toward the corners.
SpritePtr Vignette();
/// Fades out to both sides, for text over the picture.
SpritePtr Banner();

}  // namespace bw::Skin
