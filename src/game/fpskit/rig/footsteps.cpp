/*
 * Picks and plays the sounds of the player's steps and landings. FootstepSfx chooses by how he
 * moves, and only a plain step on the ground looks at materialType, which GroundTagged maps to a
 * row of the table. LandingSfx uses the same table. The clip picked last stays in footStepClip.
 */
#include "game/fpskit/rig/footsteps.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"

namespace bw {
namespace {

constexpr float kQuietAfterLanding = 0.3f;

// The rows hold pointers to members, not clips, so one constant table serves every Footsteps, and
// `this->*` reads the values set on that instance.
struct Ground {
    std::string_view tag;
    Footsteps::Clips Footsteps::*steps;
    float Footsteps::*volume;
    SoundPtr Footsteps::*landing = nullptr;
};

constexpr Ground kUsualGround{"", &Footsteps::defaultSteps, &Footsteps::defaultStepVol};
constexpr Ground kGrounds[] = {
    {"Grass", &Footsteps::grassSteps, &Footsteps::grassStepVol},
    {"Gravel", &Footsteps::gravelSteps, &Footsteps::gravelStepVol},
    {"Sand", &Footsteps::sandSteps, &Footsteps::sandStepVol},
    {Tag::Stone, &Footsteps::stoneSteps, &Footsteps::stoneStepVol, &Footsteps::stoneLand},
    {Tag::Wood, &Footsteps::woodSteps, &Footsteps::woodStepVol, &Footsteps::woodLand},
    {Tag::Metal, &Footsteps::metalSteps, &Footsteps::metalStepVol, &Footsteps::metalLand},
    {Tag::Dirt, &Footsteps::dirtSteps, &Footsteps::dirtStepVol, &Footsteps::dirtLand},
    {Tag::Water, &Footsteps::defaultSteps, &Footsteps::defaultStepVol, &Footsteps::waterLand},
};

// A tag without a row gets the default steps and no landing sound of its own.
const Ground& GroundTagged(std::string_view tag) {
    const auto* found = std::ranges::find(kGrounds, tag, &Ground::tag);
    return found == std::end(kGrounds) ? kUsualGround : *found;
}

}  // namespace

void Footsteps::FootstepSfx() {
    const FPSPlayer& player = *FPSPlayer::Instance;
    const FPSRigidBodyWalker& walker = *player.FPSWalkerComponent;
    // A dead player, or one without movement input, makes no step even if his body is still
    // sliding.
    if (player.hitPoints <= 0 || (player.InputComponent->moveX == 0 && player.InputComponent->moveY == 0))
        return;
    // The first state that fits decides, and later ones are not tried: a climb with noClimbingSfx
    // set is silent and does not fall through to water or ground steps.
    if (walker.prone) {
        PlayOneOf(proneSteps, proneStepVol);
    } else if (walker.climbing) {
        if (!walker.noClimbingSfx) PlayOneOf(climbSounds, climbSoundVol);
    } else if (walker.inWater) {
        PlayOneOf(waterSounds, walker.holdingBreath ? waterSoundVol / 2 : waterSoundVol);
    } else if (walker.grounded && Clock::Now() > walker.landStartTime + kQuietAfterLanding) {
        PlaySurfaceStep();
    }
}

void Footsteps::LandingSfx(const SoundPtr& usual) {
    const auto landing = GroundTagged(materialType).landing;
    // The caller's sound is used in two cases: the ground's row names no landing member, or it
    // names one whose clip is not set.
    Get<SoundSource>()->PlayOnce(landing && this->*landing ? this->*landing : usual);
}

void Footsteps::PlayOneOf(const Clips& clips, float volume) {
    if (clips.empty()) return;
    footStepClip = Random().Pick(clips);
    Get<SoundSource>()->PlayOnce(footStepClip, volume);
}

void Footsteps::PlaySurfaceStep() {
    const Ground& ground = GroundTagged(materialType);
    // A ground without clips keeps the clip picked last and plays it at this ground's volume,
    // whereas PlayOneOf stays silent for an empty set.
    if (!(this->*ground.steps).empty()) footStepClip = Random().Pick(this->*ground.steps);
    Get<SoundSource>()->PlayOnce(footStepClip, this->*ground.volume);
}

}  // namespace bw
