/*
 * Draws a round map by way of a Projection, which holds the middle, the turn and the scale of the
 * ground under it. Draw works it out once and uses it for the ground, then the items, then the
 * player's arrow, so that later ones lie on top. Locate goes through the same functions, so its
 * answers follow the same rules as the drawing.
 */
#include "engine/addons/minimap/map.h"

#include "engine/render/camera.h"
#include "engine/ui/roster.h"
#include "engine/ui/surface.h"
#include "engine/ui/ui.h"

namespace bw {
namespace {

constexpr int kRimCorners = 48;

Vec2 Ground(Vec3 v) {
    return {v.x, v.z};
}

/// How the ground lies under a map.
struct Projection {
    Vec2 middle;
    // Has to be of length 1, as the turns below are plain dot products. When it is (1, 0), right()
    // is (0, -1), and something 10 m toward +x turns into (0, 10), straight up the map.
    Vec2 ahead{0, 1};
    float radius = 0;  ///< In canvas units.
    float unitsPerMetre = 1;

    Vec2 right() const { return {ahead.y, -ahead.x}; }
    Vec2 Turned(Vec2 direction) const { return {glm::dot(direction, right()), glm::dot(direction, ahead)}; }
    Vec2 Heading(const Object& object) const { return Turned(Normalized(Ground(object.forward()))); }
    // Undoes Turned and the scale: from a point on the map back to x and z.
    Vec2 ToGround(Vec2 point) const { return middle + (right() * point.x + ahead * point.y) / unitsPerMetre; }
};

bool HasPlayer(const MapView& map) {
    return map.player && map.player->activeInScene();
}

Projection ProjectionOf(const MapView& map, Vec2 size) {
    Projection projection;
    projection.radius = std::min(size.x, size.y) / 2;
    // A map of 180 by 200 units has a radius of 90; with a range of 45 m that makes 2 units a
    // metre.
    projection.unitsPerMetre = projection.radius / map.range;
    if (const Ref<Camera> camera = Camera::Main()) {
        // Unlike its forward, the camera's right stays level when it looks straight down.
        const Vec2 right = Normalized(Ground(camera->object().right()));
        // The inverse of right(). A camera rolled fully onto its side has no level right, and then
        // +z stays up.
        if (right != Vec2{}) projection.ahead = {-right.y, right.x};
        projection.middle = Ground(camera->object().position());
    }
    // Comes after the camera, to replace its position but keep its turn.
    if (HasPlayer(map)) projection.middle = Ground(map.player->position());
    return projection;
}

std::optional<Vec2> PlaceOf(const MapItem& item, const Projection& projection) {
    if (!item.live()) return std::nullopt;
    const Vec2 place =
        projection.Turned(Ground(item.object().position()) - projection.middle) * projection.unitsPerMetre;
    // Drawn in by half the icon, so that the icon stays inside the disc. With a radius of 90 and a
    // size of 14 the rim is at 83: at 2 units a metre, an item 60 m away would lie at 120, so it
    // is held at 83 or left out.
    const float rim = projection.radius - item.size / 2;
    if (Length(place) <= rim) return place;
    return item.staysOnRim ? std::optional(Normalized(place) * rim) : std::nullopt;
}

void DrawGround(const MapView& map, const Projection& projection, Surface surface) {
    const Rect& area = map.pictureArea;
    // An area without width or height would divide by zero below.
    const bool pictured = map.picture && area.size().x > 0 && area.size().y > 0;
    std::vector<Surface::Point> disc;
    for (int i = 0; i < kRimCorners; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRimCorners;
        const Vec2 point = Vec2{std::cos(angle), std::sin(angle)} * projection.radius;
        const Vec2 share = pictured ? (projection.ToGround(point) - area.min) / area.size() : Vec2{};
        // Flipped because +z is at the top of the picture, where its vertical coordinate is 0.
        disc.push_back({point, {share.x, 1 - share.y}});
    }
    // Laid down before the cuts, so that it fills the whole disc and shows where the picture does
    // not reach.
    surface.Polygon(nullptr, disc, map.backdrop);
    if (!pictured) return;

    // Two cuts at each of two opposite corners bound the picture on its four sides. Without them
    // the disc would ask for coordinates outside 0..1. `surface` is passed by value, so the cuts
    // are made on this function's own copy.
    for (const auto& [corner, inward] : {std::pair{area.min, 1.0f}, {area.max, -1.0f}}) {
        const Vec2 point = projection.Turned(corner - projection.middle) * projection.unitsPerMetre;
        surface.Cut(point, projection.Turned({inward, 0}));
        surface.Cut(point, projection.Turned({0, inward}));
    }
    surface.Polygon(map.picture, disc, map.color);
}

}  // namespace

void MapItem::OnCreate() {
    Roster<MapItem>::Join(*this);
}

std::optional<Vec2> MapView::Locate(const MapItem& item) const {
    return PlaceOf(item, ProjectionOf(*this, Ui::SizeOf(object())));
}

void MapView::Draw(Surface& surface) const {
    const Projection projection = ProjectionOf(*this, surface.rect().size());
    // The scale would be 0 here, and ToGround divides by it.
    if (projection.radius <= 0) return;
    DrawGround(*this, projection, surface);
    const Vec2 up{0, 1};
    for (const Ref<MapItem>& item : Roster<MapItem>::Live()) {
        if (const std::optional<Vec2> place = PlaceOf(*item, projection)) {
            surface.Icon(item->sprite, *place, item->size, item->color,
                         item->showsHeading ? projection.Heading(item->object()) : up);
        }
    }
    // Without a player the camera is the middle, and its own direction is up.
    if (playerArrow)
        surface.Icon(playerArrow, {}, arrowSize, kWhite, HasPlayer(*this) ? projection.Heading(*player) : up);
}

}  // namespace bw
