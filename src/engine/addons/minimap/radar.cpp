#include "engine/addons/minimap/radar.h"

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/text/text_layout.h"
#include "engine/ui/roster.h"
#include "engine/ui/surface.h"
#include "engine/ui/ui.h"

namespace bw {
namespace {

// In sizes of the marker.
constexpr float kEdgeMargin = 1.1f;
constexpr float kArrowReach = 0.8f;
constexpr float kArrowSize = 0.6f;

constexpr Color kTextOutline{0, 0, 0, 0.75f};
constexpr float kFaintest = 0.3f;

/// Where the line from the middle along `direction` leaves a box that reaches so far each way.
Vec2 OnEdge(Vec2 direction, Vec2 reach) {
    const Vec2 shares = glm::abs(direction) / reach;
    return direction / std::max(shares.x, shares.y);
}

/// The bearing of something behind the camera, as on a map: straight behind is down.
Vec2 BearingBehind(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.object().DirectionToLocal(point - camera.object().position());
    const Vec2 bearing = Normalized(Vec2{seen.x, seen.z});
    return bearing == Vec2{} ? Vec2{0, -1} : bearing;
}

/// Room that a marker takes with its distance, in sizes of the marker.
constexpr Vec2 kEdgeRoom{1.9f, 1.7f};
constexpr int kMostShifts = 12;

/// Whether a marker at `place` waits on the left or right edge rather than the top or bottom.
bool OnSide(Vec2 place, Vec2 reach) {
    return std::abs(place.x) >= reach.x - 0.5f;
}

/// Where along its edge a marker may wait: on the sides only in the upper half, clear of the controls under
/// the thumbs.
Vec2 Span(bool onSide, Vec2 reach) {
    return onSide ? Vec2{0, reach.y} : Vec2{-reach.x, reach.x};
}

/// Moves `marker` along the edge that it waits on until it clears every placed marker, or gives up.
void Clear(RadarView::Marker& marker, float size, const std::vector<std::pair<Vec2, float>>& placed,
           Vec2 reach) {
    const bool onSide = OnSide(marker.position, reach);
    const Vec2 along = onSide ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 span = Span(onSide, reach);
    // Toward the middle of its stretch, where there is most room.
    float way = glm::dot(marker.position, along) > (span.x + span.y) / 2 ? -1.0f : 1.0f;
    const auto covers = [&](Vec2 place) {
        for (const auto& [other, otherSize] : placed) {
            const Vec2 room = kEdgeRoom * std::max(size, otherSize);
            if (std::abs(place.x - other.x) < room.x && std::abs(place.y - other.y) < room.y) return true;
        }
        return false;
    };
    const float step = glm::dot(kEdgeRoom * size, along);
    const Vec2 start = marker.position;
    for (int shift = 1; shift <= kMostShifts && covers(marker.position); ++shift) {
        Vec2 next = start + along * (way * step * static_cast<float>(shift));
        const float at = glm::dot(next, along);
        if (at < span.x || at > span.y) {
            way = -way;
            next = start + along * (way * step * static_cast<float>(shift));
        }
        marker.position = next;
    }
}

}  // namespace

void RadarItem::OnCreate() {
    Roster<RadarItem>::Join(*this);
}

std::optional<RadarView::Marker> RadarView::Locate(const RadarItem& item) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !item.live()) return std::nullopt;
    const Object& viewer = player && player->activeInScene() ? *player : camera->object();
    const float distance = Distance(viewer.position(), item.object().position());
    if (distance > item.range) return std::nullopt;

    const Vec3 point = item.object().position() + kUp * item.height;
    const Vec3 onScreen = camera->ToScreen(point);
    const bool ahead = onScreen.z > camera->nearPlane;
    const Vec2 onView = Ui::ToElement(object(), Vec2(onScreen));
    const Vec2 reach = glm::max(Ui::SizeOf(object()) * 0.5f - item.size * kEdgeMargin, 1.0f);
    if (ahead && Rect{-reach, reach}.Contains(onView)) return Marker{onView, {}, distance};
    if (!item.staysOnEdge) return std::nullopt;
    const Vec2 outward = ahead ? Normalized(onView) : BearingBehind(*camera, point);
    Vec2 place = OnEdge(outward, reach);
    if (OnSide(place, reach)) {
        const Vec2 span = Span(true, reach);
        place.y = std::clamp(place.y, span.x, span.y);
    }
    return Marker{place, outward, distance};
}

std::vector<std::pair<Ref<RadarItem>, RadarView::Marker>> RadarView::LocateAll() const {
    std::vector<std::pair<Ref<RadarItem>, Marker>> markers;
    for (const Ref<RadarItem>& item : Roster<RadarItem>::Live()) {
        if (std::optional<Marker> marker = Locate(*item)) markers.emplace_back(item, *marker);
    }
    // Those in view stay where their items are; the others share the edge.
    std::vector<std::pair<Vec2, float>> placed;
    for (const auto& [item, marker] : markers) {
        if (marker.outward == Vec2{}) placed.emplace_back(marker.position, item->size);
    }
    for (auto& [item, marker] : markers) {
        if (marker.outward == Vec2{}) continue;
        const Vec2 reach = glm::max(Ui::SizeOf(object()) * 0.5f - item->size * kEdgeMargin, 1.0f);
        Clear(marker, item->size, placed, reach);
        placed.emplace_back(marker.position, item->size);
    }
    return markers;
}

float RadarView::Opacity(const Marker& marker) const {
    if (clearRadius <= 0 || marker.outward != Vec2{}) return 1;
    const float share = std::clamp(Length(marker.position) / clearRadius - 1, 0.0f, 1.0f);
    return kFaintest + (1 - kFaintest) * share;
}

std::vector<RadarView::Written> RadarView::Distances(
    const std::vector<std::pair<Ref<RadarItem>, Marker>>& markers) const {
    std::vector<Written> distances;
    for (const auto& [item, marker] : markers) {
        if (!item->showsDistance) continue;
        // The text goes above a marker whose arrow is below it.
        const float side = marker.outward.y < -0.3f ? 1.0f : -1.0f;
        const Vec2 place = marker.position + Vec2{0, side * (item->size / 2 + textSize * 0.7f)};
        distances.push_back({Concat(Round(marker.distance), unit), place, marker.distance, Opacity(marker)});
    }
    // The nearest first: a distance that would lie over one already written is left out.
    std::ranges::stable_sort(distances, {}, &Written::metres);
    std::vector<Written> shown;
    std::vector<Rect> written;
    for (Written& distance : distances) {
        const auto layout = LayOutText({distance.text, Typeface::Bold, textSize});
        const float width = layout->lines.empty() ? 0 : layout->lines.front().width * layout->size;
        const Vec2 half{width / 2 + 2, textSize * 0.6f};
        const Rect box{distance.place - half, distance.place + half};
        if (std::ranges::any_of(written, [&](const Rect& other) { return other.Overlaps(box); })) continue;
        written.push_back(box);
        shown.push_back(std::move(distance));
    }
    return shown;
}

void RadarView::Draw(Surface& surface) const {
    const auto markers = LocateAll();
    for (const auto& [item, marker] : markers) {
        Color tint = item->color * color;
        tint.a *= Opacity(marker);
        surface.Icon(item->sprite, marker.position, item->size, tint);
        if (edgeArrow && marker.outward != Vec2{}) {
            const Vec2 place = marker.position + marker.outward * item->size * kArrowReach;
            surface.Icon(edgeArrow, place, item->size * kArrowSize, tint, marker.outward);
        }
    }
    for (const Written& distance : Distances(markers)) {
        const auto layout = LayOutText({distance.text, Typeface::Bold, textSize});
        surface.Text(*layout, {distance.place, distance.place},
                     {.color = color.WithAlpha(color.a * distance.opacity),
                      .outline = kTextOutline.WithAlpha(kTextOutline.a * distance.opacity)});
    }
}

}  // namespace bw
