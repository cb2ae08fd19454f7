/*
 * Shoots a level from straight above and lays a grid, the outline of its area, its marks and a
 * legend over the picture. ShootPlan settles the extent and the screen's size first, then points
 * the camera, and only then makes the Overlay, which reads the display's size once for its scale.
 * Camera and Overlay are given the same extent and both fit its height to the screen's height,
 * which keeps a mark on top of the thing it stands for. Change that mapping in one and the other
 * must follow.
 */
#include "gallery/plan.h"

#include "content/interface/widgets.h"
#include "engine/core/strings.h"
#include "engine/platform/display.h"

namespace bw::gallery {
namespace {

using Kind = PlanMark::Kind;

constexpr float kMargin = 9;
constexpr float kLongerSide = 1500;  ///< Pixels.
constexpr float kLegendWidth = 140;  ///< Pixels.
constexpr float kCameraHeight = 45;
constexpr int kGridStep = 10;
constexpr Color kUnreachable = Color::Hex(0xff30ff);

struct Style {
    const char* legend;
    Icon icon;
    Color color;
    float size;
};
/// In the order of PlanMark::Kind. An arrow points the way its owner faces.
constexpr Style kStyles[] = {
    {"start", Icon::Arrow, kWhite, 26},
    {"ally", Icon::Arrow, Theme::kFriendly, 22},
    {"soldier", Icon::Arrow, Color::Hex(0xff4028), 22},
    {"holds", Icon::Arrow, Color::Hex(0xff9a30), 22},
    {"waypoint", Icon::Dot, Color::Hex(0xff8070), 13},
    {"spawn", Icon::Enemy, Color::Hex(0xc080ff), 20},
    {"cover", Icon::Dot, Color::Hex(0x50f0e0), 12},
    {"pickup", Icon::Diamond, Color::Hex(0x90ff60), 18},
    {"objective", Icon::Objective, Theme::kGold, 26},
    {"target", Icon::Crosshair, Theme::kGold, 26},
    {"trigger", Icon::Diamond, Color::Hex(0xc080ff), 12},
};

/// A canvas of one unit to the pixel, laid over `extent`.
class Overlay {
public:
    // Pixels per world unit, from the height alone, just as the orthographic camera works: an
    // extent 60 high on a screen of 900 gives 15.
    explicit Overlay(Rect extent)
        : extent_(extent), scale_(static_cast<float>(Display::Size().y) / extent.size().y) {
        canvas_.Get<Canvas>()->referenceSize = Display::Size();
    }

    // World x runs right and z runs up; the height y is dropped. With a scale of 15, a place 2
    // east and 1 north of the extent's centre lands 30 right of and 15 above the middle of the
    // screen.
    Vec2 PixelOf(Vec3 place) const {
        return (Vec2{place.x, place.z} - extent_.center()) * scale_ + Vec2(Display::Size()) / 2.0f;
    }

    void Line(Vec3 from, Vec3 to, float width, Color color) {
        const Vec2 a = PixelOf(from), b = PixelOf(to);
        // A picture without a sprite, centred halfway, as long as the distance and turned to the
        // slope: from (0, 0) to (30, 40) it is 50 long around (15, 20).
        Picture((a + b) / 2.0f, {Distance(a, b), width}, nullptr, color,
                Degrees(std::atan2(b.y - a.y, b.x - a.x)));
    }
    void Picture(Vec2 pixel, Vec2 size, SpritePtr sprite, Color color, float roll = 0) {
        Widgets::AddImage(canvas_, "Picture", Spot::At(Anchor::kBottomLeft, pixel, size), std::move(sprite),
                          color)
            .object()
            .SetLocalEuler({0, 0, roll});
    }
    /// Begins at `pixel`.
    void Text(Vec2 pixel, std::string text, Color color = kWhite) {
        // The spot is placed by its centre, so half of the width of 200 is added to make the text
        // begin at `pixel`.
        const Spot spot = Spot::At(Anchor::kBottomLeft, pixel + Vec2{100, 0}, {200, 24});
        Widgets::AddHudLabel(canvas_, "Text", spot, std::move(text), 15, Label::Align::Left).color = color;
    }

private:
    Object& canvas_ = Widgets::MakeCanvas("Plan");
    Rect extent_;
    float scale_;
};

void DrawGrid(Overlay& overlay, Rect extent, Vec3 origin) {
    const Vec3 low{extent.min.x, 0, extent.min.y}, high{extent.max.x, 0, extent.max.y};
    for (const int axis : {0, 2}) {
        // The first multiple of the step inside the extent, counted from the plan's origin. With
        // the low edge at -37 and the origin at 4, -4.1 is rounded up to -4, so the first line is
        // labelled -40 and drawn at -36.
        const int first = static_cast<int>(std::ceil((low[axis] - origin[axis]) / kGridStep)) * kGridStep;
        for (int line = first; origin[axis] + static_cast<float>(line) < high[axis]; line += kGridStep) {
            Vec3 from = low, to = high;
            from[axis] = to[axis] = origin[axis] + static_cast<float>(line);
            overlay.Line(from, to, 1, kWhite.WithAlpha(line == 0 ? 0.6f : 0.25f));
            overlay.Text(overlay.PixelOf(from) + Vec2{4, 10}, ToText(line));
        }
    }
}

void DrawMarks(Overlay& overlay, const LevelPlan& plan) {
    for (const PlanMark& mark : plan.marks) {
        const Style& style = kStyles[static_cast<size_t>(mark.kind)];
        const Vec2 pixel = overlay.PixelOf(mark.position);
        for (size_t i = 1; i < mark.line.size(); ++i)
            overlay.Line(mark.line[i - 1], mark.line[i], 2, style.color);
        // Yaw turns clockwise seen from above, roll turns counter-clockwise, hence the minus.
        overlay.Picture(pixel, Vec2{style.size}, MarkerSprite(style.icon), style.color,
                        style.icon == Icon::Arrow ? -mark.yaw : 0);
        overlay.Text(pixel + Vec2{style.size * 0.6f, 0}, mark.label, style.color);
        if (mark.mustBeReachable() && !plan.IsReachable(mark)) {
            overlay.Picture(pixel, Vec2{44}, MarkerSprite(Icon::TargetLock), kUnreachable);
        }
    }
}

void DrawLegend(Overlay& overlay) {
    Vec2 pixel = Vec2(Display::Size()) - Vec2{kLegendWidth, 16};
    for (const Style& style : kStyles) {
        // Each strip is as high as the step between rows, so together they make one unbroken
        // backing.
        overlay.Picture(pixel + Vec2{62, 0}, {160, 22}, nullptr, Theme::kNight.WithAlpha(0.7f));
        overlay.Picture(pixel, Vec2{std::min(style.size, 18.0f)}, MarkerSprite(style.icon), style.color);
        overlay.Text(pixel + Vec2{16, 0}, style.legend);
        pixel.y -= 22;
    }
}

void LookStraightDown(Studio& studio, Rect extent, float ground) {
    Atmosphere& air = Atmosphere::Current() = AtmosphereOf(Sky::Morning);
    air.fog.enabled = false;
    air.sun.toward.y *= 2.5f;  // Short shadows.
    Camera& camera = studio.camera();
    camera.orthographic = true;
    camera.halfHeight = extent.size().y / 2;
    camera.background = Camera::Background::Plain;
    camera.object().Place({extent.center().x, ground + kCameraHeight, extent.center().y},
                          FromEuler(90, 0, 0));
}

}  // namespace

Bitmap ShootPlan(Studio& studio, const LevelPlan& plan) {
    Rect extent = plan.area.Extent(kMargin);
    const float scale = kLongerSide / std::max(extent.size().x, extent.size().y);
    // Widened after the scale is taken, so the legend adds pixels and does not shrink the map: 100
    // by 60 units give a scale of 15, and 9.33 more units make the picture 1640 by 900.
    if (!plan.marks.empty()) extent.max.x += kLegendWidth / scale;
    studio.PreferSize(extent.size() * scale);
    LookStraightDown(studio, extent, plan.origin.y);
    // Must come before the Overlay makes its own canvas, or the plan would be hidden too.
    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) canvas->SetEnabled(false);

    Overlay overlay(extent);
    DrawGrid(overlay, extent, plan.origin);
    const std::vector<Vec3>& corners = plan.area.corners;
    for (size_t i = 0; i < corners.size(); ++i)
        overlay.Line(corners[i], corners[(i + 1) % corners.size()], 2, Theme::kGold);
    DrawMarks(overlay, plan);
    if (!plan.marks.empty()) DrawLegend(overlay);
    return studio.Shoot();
}

}  // namespace bw::gallery
