#include "content/kit/lettering.h"

#include "content/kit/masonry.h"

namespace bw {
namespace {

constexpr int kRows = 5;
constexpr int kColumns = 3;

/// An octal digit for each row, from the top; its bits are the columns, from the left.
constexpr std::array<int, 26> kLetters{075755, 065656, 074447, 065556, 074647, 074644, 074557, 055755, 072227,
                                       011157, 055655, 044447, 057755, 075555, 075557, 075744, 075571, 075655,
                                       074717, 072222, 055557, 055552, 055775, 055255, 055222, 071247};

}  // namespace

void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 center, float height) {
    const float cell = height / kRows;
    const float advance = cell * (kColumns + 1);
    // Seen from +z, x runs to the left.
    Vec2 corner = Vec2(center) + Vec2{advance * static_cast<float>(text.size()) - cell, height} / 2.0f;
    for (const char letter : text) {
        const int bits = letter >= 'A' && letter <= 'Z' ? kLetters[letter - 'A'] : 0;
        for (int i = 0; i < kRows * kColumns; ++i) {
            if ((bits >> (kRows * kColumns - 1 - i) & 1) == 0) continue;
            const Vec2 top = corner - Vec2(i % kColumns, i / kColumns) * cell;
            AddPanel(mesh, {top - cell, top}, center.z);
        }
        corner.x -= advance;
    }
}

}  // namespace bw
