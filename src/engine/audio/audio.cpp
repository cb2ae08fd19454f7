/*
 * Thin access to the current world's Soundscape, which holds all the state; these functions only
 * read it, change it or hand it new voices.
 */
#include "engine/audio/audio.h"

#include "engine/audio/detail/soundscape.h"
#include "engine/scene/world.h"

namespace bw::Audio {

double Now() {
    return Use<Soundscape>().Now();
}

float Volume() {
    return Use<Soundscape>().volume;
}

void SetVolume(float volume) {
    // The gain is kept within 0..1 here, since Soundscape multiplies by it as it stands.
    Use<Soundscape>().volume = Saturate(volume);
}

bool Paused() {
    return Use<Soundscape>().paused;
}

void SetPaused(bool paused) {
    Use<Soundscape>().paused = paused;
}

void PlayAtPoint(SoundPtr sound, Vec3 point, float volume) {
    Use<Soundscape>().Start(
        {.kind = Voice::Kind::Point, .sound = std::move(sound), .point = point, .volume = volume});
}

void PlaySpoken(SoundPtr line) {
    Use<Soundscape>().Start({.kind = Voice::Kind::Speech, .sound = std::move(line)});
}

void StopSpoken() {
    // The lines vanish at once; the other sounds come back up gradually in later frames.
    std::erase_if(Use<Soundscape>().voices,
                  [](const Voice& voice) { return voice.kind == Voice::Kind::Speech; });
}

std::vector<Heard> Running() {
    return Use<Soundscape>().Hear();
}

}  // namespace bw::Audio
