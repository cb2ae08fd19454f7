#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

/// The sounds of the first-person player's feet, played on the SoundSource beside it.
class Footsteps final : public Component {
public:
    using Clips = std::vector<SoundPtr>;

    Clips dirtSteps, stoneSteps, grassSteps, gravelSteps, sandSteps, woodSteps, metalSteps, defaultSteps;
    float dirtStepVol = 1, stoneStepVol = 1, grassStepVol = 1, gravelStepVol = 1;
    float sandStepVol = 1, woodStepVol = 1, metalStepVol = 1, defaultStepVol = 1;
    Clips waterSounds, climbSounds, proneSteps, foliageRustles;
    float waterSoundVol = 1, climbSoundVol = 1, proneStepVol = 1, foliageRustleVol = 1;
    SoundPtr dirtLand, metalLand, woodLand, waterLand, stoneLand;

    std::string materialType;  ///< The tag of the ground under him.

    /// One step; the bob's clips call it.
    void FootstepSfx();
    /// The sound of landing on `materialType`, or else `usual`.
    void LandingSfx(const SoundPtr& usual);

private:
    void PlayOneOf(const Clips& clips, float volume);
    void PlaySurfaceStep();

    SoundPtr footStepClip;  ///< The last one played.
};

}  // namespace bw
