/*
 * Simulates short-lived particles in a flat list. Each Advance moves the living and then, while a
 * run is on, emits what the bursts and the rate call for. Play and Stop act on the emitters of the
 * object's whole tree, whereas Emit adds to this one alone. Positions and velocities are in the
 * object's space or the world's according to followsObject, and birth, motion and bounds must
 * agree on which.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/soft_dot.h"

namespace bw {
namespace {

template <class T>
T OverLife(const std::vector<T>& keys, const Particle& particle, T otherwise) {
    if (keys.empty()) return otherwise;
    // With three keys, a particle at three quarters of its life has place 1.5, halfway between the
    // last two. At the very end the next key is clamped to the last.
    const float place = Fraction(0, particle.lifetime, particle.age) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)],
                place - static_cast<float>(before));
}

/// Spread evenly over the directions within `degrees` of forward.
Vec3 DirectionInCone(Rng& rng, float degrees) {
    // Equal steps along a sphere's axis cut off equal areas, so drawing the cosine evenly keeps
    // directions from crowding around forward.
    const float along = rng.Float(std::cos(Radians(degrees)), 1);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float turn = rng.Float(0, 2 * kPi);
    return {across * std::cos(turn), across * std::sin(turn), along};
}

}  // namespace

ParticleEmitter::ParticleEmitter()
    : Drawable(Kind::Particles, {.texture = SoftDot(), .blend = Blend::Alpha, .lit = false}) {}

void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter>& emitter : object().GetAllInTree<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
    for (const Ref<ParticleEmitter>& emitter : object().GetAllInTree<ParticleEmitter>())
        emitter->playing_ = false;
}

void ParticleEmitter::Emit(int count) {
    if (!live()) return;
    for (int i = 0; i < count && particleCount() < capacity; ++i) particles_.push_back(MakeParticle());
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    return particle.color * OverLife(colorOverLife, particle, kWhite);
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    return particle.size * OverLife(sizeOverLife, particle, 1.0f);
}

Bounds ParticleEmitter::bounds() const {
    Bounds box;
    for (const Particle& particle : particles_) {
        const Vec3 center = followsObject ? object().PointToWorld(particle.position) : particle.position;
        // The whole width, not half of it, covers a square picture at any angle: its corners lie
        // 0.71 widths out.
        const float reach =
            SizeOf(particle) + (streakSeconds > 0 ? Length(particle.velocity) * streakSeconds : 0);
        box.Add(Bounds{center - reach, center + reach});
    }
    return box;
}

void ParticleEmitter::OnCreate() {
    rng_ = Rng(serial());
}

void ParticleEmitter::OnEnabled() {
    Drawable::OnEnabled();
    if (playsWhenEnabled) Begin();
}

void ParticleEmitter::OnDisabled() {
    Drawable::OnDisabled();
    playing_ = false;
    Clear();
}

void ParticleEmitter::Begin() {
    playing_ = live();
    runTime_ = 0;
    constexpr float kStep = 0.1f;
    // Short steps give the particles different ages: a headStart of 2 makes 20 steps, or fewer if
    // the run ends first.
    for (int step = 0; playing_ && step < Round(headStart / kStep); ++step) Advance(kStep);
}

void ParticleEmitter::Advance(float seconds) {
    MoveParticles(seconds);
    if (playing_) EmitDue(seconds);
}

void ParticleEmitter::MoveParticles(float seconds) {
    if (particles_.empty()) return;
    const Vec3 down = followsObject ? object().DirectionToLocal(-kUp) : -kUp;
    // An exponential makes drag independent of the frame rate: two steps of 0.1 s keep as much
    // speed as one of 0.2 s.
    const float keptSpeed = std::exp(-drag * seconds);
    // A particle is shown once where it began, however long the frame: a muzzle flash is never skipped.
    for (Particle& particle : particles_) {
        if (std::exchange(particle.fresh, false)) continue;
        particle.age += seconds;
        particle.velocity = (particle.velocity + down * (gravity * seconds)) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age > particle.lifetime; });
}

void ParticleEmitter::EmitDue(float seconds) {
    const size_t before = particles_.size();
    const float from = runTime_;
    runTime_ += seconds;
    const bool wraps = loops && runTime_ >= duration;
    for (const Burst& burst : bursts) {
        // A frame from 0.95 to 1.05 of a one-second loop must also fire a burst at 0, since the
        // next frame starts from 0.05.
        const bool dueInNextRun = wraps && burst.time < runTime_ - duration;
        if ((burst.time >= from && burst.time < runTime_) || dueInNextRun) Emit(burst.count);
    }

    owed_ += rate * (loops ? seconds : std::min(seconds, duration - from));
    // The fraction is carried over: 25 a second for 0.1 s is 2.5, so two are emitted and 0.5 stays
    // owed.
    const float whole = std::floor(owed_);
    owed_ -= whole;
    Emit(static_cast<int>(whole));
    // These were born after the move, so they can be shown where they began without sitting out
    // the next one.
    for (Particle& particle : particles().subspan(before)) particle.fresh = false;

    if (wraps) runTime_ = duration > 0 ? Wrap(runTime_, duration) : 0;
    playing_ = loops || runTime_ < duration;
}

Particle ParticleEmitter::MakeParticle() {
    const auto draw = [&](Range range) { return rng_.Float(range.low, range.high); };
    const Vec3 direction = shape == Shape::Cone ? DirectionInCone(rng_, coneAngle) : rng_.Direction();
    // A ball's start lies along the direction of flight, so the particle heads straight away from
    // the centre.
    const Vec3 start = radius * (shape == Shape::Cone ? Vec3{rng_.InDisc(), 0} : direction * rng_.Float());
    return {
        .position = followsObject ? start : object().PointToWorld(start),
        .velocity = (followsObject ? direction : object().DirectionToWorld(direction)) * draw(speed),
        .color = otherColor ? Lerp(color, *otherColor, rng_.Float()) : color,
        .size = draw(size),
        .angle = draw(angle),
        .spin = draw(spin),
        .lifetime = draw(lifetime),
    };
}

}  // namespace bw
