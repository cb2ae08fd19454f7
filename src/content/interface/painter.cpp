/*
 * Rasterizes paths into a sheet of pixels with smooth edges and turns the sheet into a bitmap.
 * Fill measures how much of each pixel the three layers of a shape cover, combines them, widens
 * the result if asked, and blends the ink in by that share. Cover does the measuring from sorted
 * crossings along fine scans. Shapes and inks are given in units, and scale_ converts these to
 * pixels. PaintedSprite wraps a paint function so that it runs when pixels are asked for.
 */
#include "content/interface/painter.h"

#include <algorithm>

namespace bw {
namespace {

/// Coverage is exact along a row of pixels, and sampled so often down it.
constexpr int kScansPerRow = 8;
constexpr int kWideningDirections = 16;

struct Crossing {
    float x = 0;
    int winding = 0;
};

// Sums twice the signed area; with y downward a positive sum is clockwise on screen. The square 0
// 0, 1 0, 1 1, 0 1 gives 2. A line without area counts as clockwise.
bool RunsClockwise(const std::vector<Vec2>& line) {
    float area = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const Vec2 next = line[(i + 1) % line.size()];
        area += line[i].x * next.y - next.x * line[i].y;
    }
    return area >= 0;
}

/// Where the path crosses each scan. Every line counts as clockwise, so overlaps never cancel.
std::vector<std::vector<Crossing>> Crossings(const Path& path, Vec2 scale, int scanCount) {
    std::vector<std::vector<Crossing>> scans(scanCount);
    // Gives the first scan whose middle is at or below y: 2.3 gives scan 2, sampled at 2.5, and
    // 2.6 gives scan 3. Using it for both ends counts a shared corner once and skips level edges,
    // and the clamp crops what lies above or below the sheet.
    const auto scanAfter = [&](float y) { return std::clamp(Round(std::ceil(y - 0.5f)), 0, scanCount); };
    for (const std::vector<Vec2>& line : path.lines) {
        const bool clockwise = RunsClockwise(line);
        for (size_t i = 0; i < line.size(); ++i) {
            const Vec2 a = line[i] * scale;
            const Vec2 b = line[(i + 1) % line.size()] * scale;
            // Downward edges of a clockwise line count 1 and upward ones -1; for the other
            // direction the signs swap.
            const int winding = (a.y < b.y) == clockwise ? 1 : -1;
            for (int scan = scanAfter(std::min(a.y, b.y)); scan < scanAfter(std::max(a.y, b.y)); ++scan) {
                scans[scan].push_back(
                    {Lerp(a.x, b.x, Fraction(a.y, b.y, static_cast<float>(scan) + 0.5f)), winding});
            }
        }
    }
    return scans;
}

void AddSpan(float* row, int width, float from, float to) {
    from = std::max(from, 0.0f);
    to = std::min(to, static_cast<float>(width));
    for (int x = static_cast<int>(from); static_cast<float>(x) < to; ++x) {
        const auto left = static_cast<float>(x);
        row[x] += (std::min(to, left + 1) - std::max(from, left)) / kScansPerRow;
    }
}

}  // namespace

Ink::Ink(Color color) : at([color](Vec2) { return color; }) {}

Ink Ink::Gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    // Scaled so that the dot product below is 0 at `from` and 1 at `to`: from 0 0 to 0 100, a
    // point at y = 25 gives 0.25. The two points must differ, or this divides by zero.
    const Vec2 slope = (to - from) / glm::dot(to - from, to - from);
    return Ink([=](Vec2 point) { return Lerp(fromColor, toColor, glm::dot(point - from, slope)); });
}

Ink Ink::Glow(Vec2 center, float innerRadius, Color inner, float outerRadius, Color outer) {
    return Ink([=](Vec2 point) {
        return Lerp(inner, outer, Smooth(Fraction(innerRadius, outerRadius, Distance(point, center))));
    });
}

Painter::Painter(IVec2 pixels, Vec2 size)
    : pixels_(pixels), scale_(Vec2(pixels) / size), sheet_(static_cast<size_t>(pixels.x) * pixels.y) {}

void Painter::Fill(const Silhouette& shape, const Ink& ink, float spread) {
    Coverage coverage = Cover(shape.solid);
    const Coverage holes = Cover(shape.holes);
    const Coverage inlay = Cover(shape.inlay);
    for (size_t i = 0; i < coverage.size(); ++i)
        coverage[i] = Saturate(coverage[i] * (1 - holes[i]) + inlay[i]);
    // Widening comes after the layers are combined, so it narrows the holes too. The radius uses
    // the horizontal scale.
    if (spread > 0) coverage = Widened(coverage, spread * scale_.x);

    for (int y = 0, i = 0; y < pixels_.y; ++y) {
        for (int x = 0; x < pixels_.x; ++x, ++i) {
            if (coverage[i] <= 0) continue;
            const Color color = ink.at((Vec2{x, y} + 0.5f) / scale_);
            // Mixing from a clear sheet leaves colours multiplied by alpha: white at half strength
            // stores 0.5 in all four channels. ToBitmap divides this out again.
            sheet_[i] = glm::mix(sheet_[i], Vec4{color.r, color.g, color.b, 1}, color.a * coverage[i]);
        }
    }
}

Bitmap Painter::ToBitmap() const {
    const auto at = [this](int x, int y) {
        return sheet_[std::clamp(y, 0, pixels_.y - 1) * pixels_.x + std::clamp(x, 0, pixels_.x - 1)];
    };
    Bitmap bitmap(pixels_.x, pixels_.y);
    for (int y = 0; y < pixels_.y; ++y) {
        for (int x = 0; x < pixels_.x; ++x) {
            // A clear pixel takes its neighbours' colour, or filtering would darken the edges.
            const Vec4 own = at(x, y);
            const Vec4 hue = own.a > 0 ? own : at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1);
            // The neighbours' sum is divided by its summed alpha, so fuller neighbours weigh more.
            // The pixel keeps its own alpha and stays clear.
            if (hue.a > 0) bitmap.at(x, y) = Color{hue.r / hue.a, hue.g / hue.a, hue.b / hue.a, own.a};
        }
    }
    return bitmap;
}

Painter::Coverage Painter::Cover(const Path& path) const {
    Coverage coverage(sheet_.size());
    // Only y is scaled up by 8, so scans 0 to 7 all add to pixel row 0.
    auto scans = Crossings(path, scale_ * Vec2{1, kScansPerRow}, pixels_.y * kScansPerRow);
    for (size_t scan = 0; scan < scans.size(); ++scan) {
        std::ranges::sort(scans[scan], {}, &Crossing::x);
        float* row = &coverage[scan / kScansPerRow * pixels_.x];
        int winding = 0;
        float start = 0;
        for (const Crossing& crossing : scans[scan]) {
            // A span opens when the winding leaves zero and closes when it returns. Outlines from
            // 10 to 30 and 20 to 40 give one span from 10 to 40.
            if (winding == 0) start = crossing.x;
            winding += crossing.winding;
            if (winding == 0) AddSpan(row, pixels_.x, start, crossing.x);
        }
    }
    return coverage;
}

Painter::Coverage Painter::Widened(const Coverage& coverage, float radius) const {
    Coverage widened = coverage;
    for (int direction = 0; direction < kWideningDirections; ++direction) {
        const float angle = 2 * kPi * static_cast<float>(direction) / kWideningDirections;
        // At least one pixel, so that a dark edge does not vanish on small sprites.
        const IVec2 shift = glm::round(Vec2{std::cos(angle), std::sin(angle)} * std::max(radius, 1.0f));
        // The bounds keep the source inside the sheet: a shift of 3 starts at column 3 and reads
        // column 0, and a shift of -3 stops 3 columns early.
        const IVec2 from = glm::max(shift, 0);
        const IVec2 to = pixels_ + glm::min(shift, 0);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                float& share = widened[y * pixels_.x + x];
                share = std::max(share, coverage[(y - shift.y) * pixels_.x + x - shift.x]);
            }
        }
    }
    return widened;
}

SpritePtr PaintedSprite(Vec2 size, std::function<void(Painter&)> paint, float border) {
    // The closure owns the paint function and starts with a fresh painter on each call, so one
    // sprite can be drawn at several resolutions.
    const auto draw = [size, paint = std::move(paint)](IVec2 pixels) {
        Painter painter(pixels, size);
        paint(painter);
        return painter.ToBitmap();
    };
    return std::make_shared<const Sprite>(Sprite{size, border, draw});
}

}  // namespace bw
