#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/math.h"

/// The current world's sound as a whole. None of it depends on there being a device.
namespace bw::Audio {

/// The audio clock, in seconds. It runs at any time scale and is never behind game time.
double Now();

/// The listener's volume, 0..1. It outlives a scene.
float Volume();
void SetVolume(float volume);

/// While paused, every sound holds its place. It outlives a scene.
bool Paused();
void SetPaused(bool paused);

/// Plays a sound once at a point of the scene. None is harmless.
void PlayAtPoint(SoundPtr sound, Vec3 point, float volume = 1);

/// Plays a spoken line flat, with everything else turned down while it lasts. None is harmless.
void PlaySpoken(SoundPtr line);
/// Ends every spoken line.
void StopSpoken();

/// One running sound as the listener gets it.
struct Heard {
    std::uint64_t id = 0;  ///< The same for as long as it runs.
    SoundPtr sound;
    double time = 0;  ///< Seconds into the sound; below 0 while it waits for its start.
    float gain = 0;
    float pitch = 1;  ///< 0 while it is held.
    bool loops = false;
    Vec3 direction = kForward;  ///< A unit vector in the listener's axes.
};

/// Everything that runs, oldest first, also what is too far or too quiet to hear.
std::vector<Heard> Running();

}  // namespace bw::Audio
