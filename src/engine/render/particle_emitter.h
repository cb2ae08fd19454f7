#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/rng.h"
#include "engine/render/drawable.h"

namespace bw {

/// In world space, or in the emitter's when its particles follow it.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 1;
    bool fresh = true;  ///< Not shown yet.
};

/// Smoke, sparks, dust and tracers: small pictures that face the camera. They move in scaled time,
/// with a generator of their own, and are gone when the emitter is hidden. The default material is
/// an unlit, see-through soft dot; a lit one takes the brightness of the sky.
class ParticleEmitter final : public Drawable {
public:
    /// Each particle takes a random value between the two.
    struct Range {
        float low = 0;
        float high = low;
    };
    struct Burst {
        float time = 0;  ///< From the start of each run.
        int count = 0;
    };
    enum class Shape {
        Cone,    ///< From a disc of `radius`, within `coneAngle` of the object's forward.
        Sphere,  ///< From a ball of `radius`, outward.
    };

    ParticleEmitter();

    // What it emits by itself while playing.
    bool playsWhenEnabled = false;
    bool loops = false;
    float duration = 1;  ///< Of one run.
    float rate = 0;      ///< Particles a second.
    std::vector<Burst> bursts;
    float headStart = 0;  ///< A run begins as if it had gone on for this long: standing smoke.
    int capacity = 256;   ///< No more are emitted while this many are alive.

    // How a particle begins.
    Shape shape = Shape::Cone;
    float coneAngle = 25;
    float radius = 0;
    Range lifetime{1};
    Range speed{1};
    Range size{0.2f};  ///< Its width.
    Range angle{0, 360};
    Range spin;  ///< Degrees a second.
    Color color;
    std::optional<Color> otherColor;  ///< With one, each particle takes a random blend of the two.

    // How it goes on.
    bool followsObject = false;
    float gravity = 0;  ///< Metres a second squared, downward; negative rises.
    float drag = 0;     ///< The share of its speed lost in a second, roughly.
    /// Factors spaced evenly from birth to death; none means 1 throughout.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;
    /// Above 0, a particle is a streak that trails over the way it covers in this many seconds.
    float streakSeconds = 0;

    /// Starts a run from its beginning, here and on the emitters below this object. Live particles stay.
    void Play();
    /// Ends the run, here and below. Live particles live on.
    void Stop();
    /// A run is going on.
    bool playing() const { return playing_; }
    /// Adds particles at once, playing or not. A hidden emitter adds none.
    void Emit(int count);
    void Clear() { particles_.clear(); }

    /// The live particles, oldest first. They may be changed.
    std::span<Particle> particles() { return particles_; }
    std::span<const Particle> particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // A particle as it is drawn now.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    Bounds bounds() const override;

private:
    friend class Stage;

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Begin();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    Particle MakeParticle();

    std::vector<Particle> particles_;
    Rng rng_{0};
    bool playing_ = false;
    float runTime_ = 0;
    float owed_ = 0;
};

}  // namespace bw
