#pragma once

#include <string>

#include "engine/render/particle_emitter.h"

namespace bw {

// The kinds of particle that effects are put together from. Each adds a child with an emitter that sends
// `count` particles when it is played or asked for its rate.

/// Soft clouds that swell, slow down and thin out.
ParticleEmitter& AddPuffs(Object& parent, std::string name, int count, Color color, float size,
                          float seconds);
/// Solid bits that fall.
ParticleEmitter& AddChips(Object& parent, std::string name, int count, Color color, float size, float speed);
/// Glowing streaks.
ParticleEmitter& AddSparks(Object& parent, std::string name, int count, float speed);
/// A short, bright glow.
ParticleEmitter& AddFlash(Object& parent, std::string name, int count, float size, float seconds);
/// One streak that flies straight along the object's forward.
ParticleEmitter& AddTracer(Object& parent, std::string name);
/// A shell's burst on the ground: flash, dust and clods. It ends itself.
Object& BuildShellBurst();
/// A light that shines while the emitter on the same object has particles.
void AddGlow(ParticleEmitter& emitter, float range, float intensity);

}  // namespace bw
