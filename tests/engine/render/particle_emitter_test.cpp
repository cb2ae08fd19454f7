/*
 * Checks emission, motion, lifetime, bursts, looping and pausing of particles. Particles come
 * either from a direct Emit or from a run started with Play, and the tests then advance time and
 * inspect the emitter's own list, which they may also edit.
 */
#include "engine/render/particle_emitter.h"

#include "support/world_test.h"

namespace bw {
namespace {

struct ParticleEmitterTest : WorldTest {
    ParticleEmitter& emitter = Object::Make("Emitter").Add<ParticleEmitter>();
};

TEST_F(ParticleEmitterTest, EmittedParticlesCanBeSteeredAndStayBehindTheirEmitter) {
    emitter.object().Place({5, 0, 0}, LookAlong(kUp));
    emitter.coneAngle = 10;
    emitter.speed = {3};
    emitter.capacity = 20;
    // Draws from a copy of the game's generator, which tells the next number without using it up.
    const std::uint64_t nextDraw = Rng(Random()).Next();
    emitter.Emit(50);
    EXPECT_EQ(Random().Next(), nextDraw) << "effects must not change the game's luck";
    ASSERT_EQ(emitter.particleCount(), 20);
    for (const Particle& particle : emitter.particles()) {
        EXPECT_LE(Angle(particle.velocity, kUp), 10.01f);
        EXPECT_NEAR(Length(particle.velocity), 3, 1e-3f);
    }

    emitter.particles().back().velocity = {0, 0, 10};
    emitter.object().SetPosition({});
    // A step is 0.02 s. The particle moves in 25 of the 26, so 10 * 0.5 = 5, and keeps x = 5
    // although its emitter has left.
    Step(26);
    EXPECT_TRUE(Near(emitter.particles().back().position, {5, 0, 5}));
    Play(0.6f);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(ParticleEmitterTest, AFlashShorterThanAFrameIsShownOnce) {
    emitter.lifetime = {0.001f};
    emitter.Emit(1);
    Step();
    EXPECT_EQ(emitter.particleCount(), 1);
    Step();
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(ParticleEmitterTest, ARunEmitsItsRateAndBurstsAndLoopsUntilStopped) {
    // Far longer than the test, so the count equals all that was emitted.
    emitter.lifetime = {100};
    emitter.duration = 0.51f;
    emitter.rate = 20;
    emitter.bursts = {{0, 30}, {0.25f, 5}};
    emitter.Play();
    Play(2);
    EXPECT_FALSE(emitter.playing());
    // 0.51 s at 20 a second gives 10, and the bursts add 30 and 5.
    EXPECT_EQ(emitter.particleCount(), 45);

    emitter.Clear();
    emitter.rate = 0;
    emitter.loops = true;
    emitter.Play();
    // Rounds start at 0, 0.51 and 1.02. The third has had its burst of 30 when Stop comes, but not
    // the one due at 1.27.
    Play(1.1f);
    emitter.Stop();
    Play(1);
    EXPECT_EQ(emitter.particleCount(), 35 + 35 + 30);
}

TEST_F(ParticleEmitterTest, PausingFreezesParticlesAndHidingEndsThem) {
    emitter.gravity = 10;
    emitter.speed = {0};
    emitter.Emit(1);
    Step(11);
    Clock::SetScale(0);
    Play(5);
    ASSERT_EQ(emitter.particleCount(), 1);
    // Ten steps of gravity, 10 * 0.2 = 2, and nothing added while the clock stood still.
    EXPECT_TRUE(Near(emitter.particles()[0].velocity, {0, -2, 0}));

    emitter.object().SetActive(false);
    emitter.Emit(1);
    EXPECT_EQ(emitter.particleCount(), 0);
}

}  // namespace
}  // namespace bw
