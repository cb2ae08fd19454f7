/*
 * Builds a white disc that fades out from its middle, once on the first call, and shares it
 * thereafter.
 */
#include "engine/render/soft_dot.h"

namespace bw {

const TexturePtr& SoftDot() {
    static const TexturePtr dot = [] {
        constexpr int kSize = 64;
        Bitmap bitmap(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixels 0 and 63 land on -1 and 1, which centres the dot.
                const float fromMiddle = Length(Vec2(x, y) / (kSize - 1.0f) * 2.0f - 1.0f);
                bitmap.at(x, y) = kWhite.WithAlpha(Smooth(1 - fromMiddle));
            }
        }
        return std::make_shared<const Texture>(Texture{.bitmap = std::move(bitmap), .repeats = false});
    }();
    return dot;
}

}  // namespace bw
