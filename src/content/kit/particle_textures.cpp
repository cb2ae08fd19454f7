/*
 * Draws the particle pictures in code, one function of position for each. Each is painted on the
 * first call and kept in a static, so later calls hand out the same texture.
 */
#include "content/kit/particle_textures.h"

#include "engine/core/noise.h"

namespace bw::ParticleTextures {
namespace {

/// `paint` gets points from -1 to 1.
TexturePtr Paint(int size, Color (*paint)(Vec2 point)) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            bitmap.at(x, y) = paint(Vec2(x, y) / static_cast<float>(size - 1) * 2.0f - 1.0f);
    }
    return std::make_shared<const Texture>(Texture{.bitmap = std::move(bitmap), .repeats = false});
}

}  // namespace

const TexturePtr& Puff() {
    static const TexturePtr texture = Paint(96, [](Vec2 point) {
        const float billows = TilingFractalNoise(point / 2.0f, {5, 5}, 3, 3);
        const float body = Smooth(Fraction(1, 0.3f, Length(point) + 0.7f * (1 - billows) - 0.15f));
        // The billows move the first falloff in and out; the second depends on distance alone.
        return kWhite.Shaded(0.7f + 0.45f * billows).WithAlpha(body * Fraction(1, 0.85f, Length(point)));
    });
    return texture;
}

const TexturePtr& Flash() {
    static const TexturePtr texture = Paint(96, [](Vec2 point) {
        const float turn = std::atan2(point.y, point.x);
        // Seven rays, as the absolute cosine repeats every 2 pi / 7. Both waves meet without a
        // seam where the angle jumps from pi to -pi.
        const float rays =
            std::pow(std::abs(std::cos(turn * 3.5f)), 4.0f) * (0.75f + 0.25f * std::sin(turn * 3));
        return kWhite.WithAlpha(Smooth(1.5f * (1 - Length(point) / (0.42f + 0.58f * rays))));
    });
    return texture;
}

const TexturePtr& Chip() {
    static const TexturePtr texture = Paint(32, [](Vec2 point) {
        float outside = 0;
        for (const Vec2& side :
             {Vec2{1.5f, 0.5f}, Vec2{-0.5f, 1.4f}, Vec2{-1.5f, -0.3f}, Vec2{0.7f, -1.1f}}) {
            // The largest product decides, which cuts out a four-sided shape: along +x the value 1
            // is reached at 1 / 1.5 = 0.67.
            outside = std::max(outside, glm::dot(point, side));
        }
        return kWhite.Shaded(point.x > point.y * 0.4f ? 1 : 0.72f).WithAlpha(Fraction(1, 0.88f, outside));
    });
    return texture;
}

}  // namespace bw::ParticleTextures
