/*
 * Lists the functions through which the sound files hand over their recipes. The bank calls them
 * all while it is built, and an Sfx given twice keeps its last entry.
 */
#pragma once

#include <vector>

#include "content/sound/sound_bank.h"
#include "content/sound/synth/mix.h"

/// What each topic's file gives to the sound bank.
namespace bw::synth {

struct SfxRecipe {
    Sfx sfx;
    Recipe recipe;
};
using Topic = std::vector<SfxRecipe>;

Topic WeaponSounds();
Topic BlastSounds();
Topic BodySounds();
Topic VoiceSounds();
Topic MachineSounds();
Topic InterfaceSounds();
Topic MusicSounds();
Topic AmbientSounds();

Recipe ShotRecipe(Gun gun);
Recipe ReloadRecipe(Gun gun);
Recipe CasingRecipe();
Recipe FootstepRecipe(Sounds::Pace pace);
Recipe ImpactRecipe(Sounds::Surface surface);

}  // namespace bw::synth
