/*
 * Provides the basic particle emitters that the other effects are made from. AddEmitter gives each
 * a single burst from a sphere, and the Add functions then set look, size, speed and life, mostly
 * scaled from the caller's few numbers. They return the emitter so that callers can override any
 * of it afterwards. The chip and flash textures are drawn in code on first use and shared from
 * then on. AddGlow ties a light to an emitter, and BuildShellBurst combines three kinds into an
 * effect that removes itself.
 */
#include "content/effects/emitters.h"

#include "content/kit/palette.h"
#include "engine/render/light.h"

namespace bw {
namespace {

constexpr Color kFlame = Color::Hex(0xffb347);
constexpr Color kWhiteHot = Color::Hex(0xfff3c8);

class Glow final : public Component {
public:
    Ref<ParticleEmitter> emitter;
    Ref<Light> light;

private:
    // Asking for playing() as well keeps the light on before the first particle is out; counting
    // particles keeps it on after the emitter has stopped.
    void OnLateFrame() override { light->SetEnabled(emitter->particleCount() > 0 || emitter->playing()); }
};

ParticleEmitter& AddEmitter(Object& parent, std::string name, int count) {
    auto& emitter = parent.AddChild(std::move(name)).Add<ParticleEmitter>();
    // The same number as the burst, for callers who read the rate to learn how many particles to
    // send.
    emitter.rate = static_cast<float>(count);
    emitter.bursts = {{0, count}};
    emitter.duration = 0.001f;  // Too short for the rate to add any.
    emitter.shape = ParticleEmitter::Shape::Sphere;
    return emitter;
}

TexturePtr ChipTexture() {
    static const TexturePtr texture = [] {
        constexpr int kSize = 16;
        Bitmap bitmap(kSize, kSize, kWhite.WithAlpha(0));
        for (int y = 2; y < kSize - 2; ++y) {
            // Both edges shift with y, which makes a leaning shard: row 2 fills x from 2 to 11,
            // row 13 from 6 to 13. Two clear pixels remain on every side.
            for (int x = 2 + y / 3; x < kSize - 2 - (kSize - y) / 5; ++x) bitmap.at(x, y) = kWhite;
        }
        return std::make_shared<const Texture>(Texture{std::move(bitmap), false});
    }();
    return texture;
}

/// A hot core with uneven rays.
TexturePtr FlashTexture() {
    static const TexturePtr texture = [] {
        constexpr int kSize = 64;
        Bitmap bitmap(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Takes the pixel's centre to a range of -1 to 1 with the middle of the picture at
                // 0: x = 0 gives -0.98 and x = 63 gives 0.98.
                const Vec2 place = (Vec2(x, y) + 0.5f) / (kSize / 2.0f) - 1.0f;
                const float angle = std::atan2(place.y, place.x);
                // The cosine peaks every 72 degrees, which makes five rays, and the high power
                // keeps them thin. The sine varies their strength between 0.6 and 1, so no two are
                // alike.
                const float ray =
                    std::pow(std::abs(std::cos(angle * 2.5f)), 6.0f) * (0.8f + 0.2f * std::sin(angle * 2));
                // The glow reaches 0.42 of the way to the edge between the rays, and almost all
                // the way along the strongest one.
                const float strength = Saturate(1 - Length(place) / (0.42f + 0.58f * ray));
                bitmap.at(x, y) = Lerp(kFlame, kWhite, strength * 1.6f).WithAlpha(Saturate(strength * 1.5f));
            }
        }
        return std::make_shared<const Texture>(Texture{std::move(bitmap), false});
    }();
    return texture;
}

}  // namespace

// Speed follows from size, so large clouds also spread faster: a size of 0.42 gives 0.5 to 1.26.
// Callers who want a big but slow cloud must set the speed afterwards.
ParticleEmitter& AddPuffs(Object& parent, std::string name, int count, Color color, float size,
                          float seconds) {
    ParticleEmitter& puffs = AddEmitter(parent, std::move(name), count);
    puffs.material.lit = true;
    puffs.color = color;
    puffs.otherColor = color.Shaded(0.78f);
    puffs.size = {size * 0.7f, size};
    puffs.lifetime = {seconds * 0.6f, seconds};
    puffs.speed = {size * 1.2f, size * 3};
    puffs.drag = 3;
    puffs.spin = {-40, 40};
    puffs.sizeOverLife = {0.45f, 1, 1.3f, 1.5f};
    puffs.colorOverLife = {kWhite, kWhite.WithAlpha(0.65f), kWhite.WithAlpha(0)};
    return puffs;
}

ParticleEmitter& AddChips(Object& parent, std::string name, int count, Color color, float size, float speed) {
    ParticleEmitter& chips = AddEmitter(parent, std::move(name), count);
    chips.material.lit = true;
    chips.material.texture = ChipTexture();
    chips.color = color;
    chips.otherColor = color.Shaded(0.6f);
    chips.size = {size * 0.5f, size};
    chips.speed = {speed * 0.4f, speed};
    // Fast chips fly further and so live longer, up to 0.63 seconds at speed 2.6 and 1.5 at speed
    // 15. The upper bound starts above 0.4, which keeps the range in order even at speed 0.
    chips.lifetime = {0.4f, 0.45f + speed * 0.07f};
    chips.gravity = 9.8f;
    chips.spin = {-500, 500};
    return chips;
}

ParticleEmitter& AddSparks(Object& parent, std::string name, int count, float speed) {
    ParticleEmitter& sparks = AddEmitter(parent, std::move(name), count);
    sparks.material.blend = Blend::Additive;
    sparks.color = kWhiteHot;
    sparks.otherColor = kFlame;
    sparks.size = {0.03f, 0.05f};
    sparks.speed = {speed * 0.4f, speed};
    sparks.lifetime = {0.15f, 0.2f + speed * 0.03f};
    sparks.gravity = 7;
    sparks.streakSeconds = 0.035f;
    return sparks;
}

ParticleEmitter& AddFlash(Object& parent, std::string name, int count, float size, float seconds) {
    ParticleEmitter& flash = AddEmitter(parent, std::move(name), count);
    flash.material.blend = Blend::Additive;
    flash.material.texture = FlashTexture();
    flash.color = kWhiteHot;
    flash.otherColor = kFlame;
    flash.size = {size * 0.7f, size};
    // The flash stays where it starts; only its colour changes as it fades.
    flash.speed = {0};
    flash.lifetime = {seconds};
    flash.colorOverLife = {kWhite, kWhite, kFlame.WithAlpha(0)};
    return flash;
}

ParticleEmitter& AddTracer(Object& parent, std::string name) {
    // Borrows the sparks' colours and blending. The speed of 0 passed here is replaced below: 130
    // for 0.3 seconds carries the streak 39 units, with no cone and no gravity to bend it.
    ParticleEmitter& tracer = AddSparks(parent, std::move(name), 1, 0);
    tracer.shape = ParticleEmitter::Shape::Cone;
    tracer.coneAngle = 0;
    tracer.size = {0.045f};
    tracer.speed = {130};
    tracer.lifetime = {0.3f};
    tracer.gravity = 0;
    tracer.streakSeconds = 0.016f;
    return tracer;
}

void AddGlow(ParticleEmitter& emitter, float range, float intensity) {
    auto& light = emitter.object().Add<Light>();
    light.range = range;
    light.intensity = intensity;
    // Starts dark; from then on Glow decides each frame.
    light.SetEnabled(false);
    auto& glow = emitter.object().Add<Glow>();
    glow.emitter = emitter;
    glow.light = light;
}

Object& BuildShellBurst() {
    constexpr float kBurstSeconds = 2;
    Object& burst = Object::Make("ShellBurst");
    for (ParticleEmitter* emitter : {&AddFlash(burst, "Flash", 3, 2.4f, 0.15f),
                                     &AddPuffs(burst, "Dust", 8, Palette::kEarth.WithAlpha(0.6f), 1.1f, 1.2f),
                                     &AddChips(burst, "Clods", 14, Palette::kEarth, 0.14f, 7)}) {
        emitter->playsWhenEnabled = true;
    }
    // The dust lives longest, at most 1.2 seconds, so nothing is cut off.
    Destroy(burst, kBurstSeconds);
    return burst;
}

}  // namespace bw
