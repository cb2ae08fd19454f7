#pragma once

#include "engine/scene/object.h"

namespace bw {

class SoundEffectsHelper;

/// The scene's named sounds. The menus have one too.
SoundEffectsHelper& BuildSoundEffects();

/// What every level needs once, whoever the player is: the named sounds, the sounds of slow motion, and the
/// rules of which layers meet.
SoundEffectsHelper& BuildLevelServices();

}  // namespace bw
