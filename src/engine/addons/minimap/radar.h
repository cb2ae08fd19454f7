#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace bw {

/// Gives its object a marker on the screen while it is enabled and active.
class RadarItem final : public Component {
public:
    SpritePtr sprite;
    Color color = kWhite;
    float size = 30;          ///< In canvas units.
    float height = 2;         ///< Metres above the object.
    float range = kInfinity;  ///< Farther away it has no marker.
    bool showsDistance = true;
    /// Out of view it waits at the edge, with an arrow, and on a side only in the upper half, above the
    /// controls under the thumbs; otherwise it is left out.
    bool staysOnEdge = true;

    /// Takes the marker away, until it is enabled again.
    void Remove() { SetEnabled(false); }

private:
    void OnCreate() override;
};

/// Draws the markers of all radar items over the main camera's picture, within its object's rectangle.
class RadarView final : public Graphic {
public:
    struct Marker {
        Vec2 position;  ///< In canvas units from the middle of the rectangle.
        Vec2 outward;   ///< The way to an item that is out of view; zero for one in view.
        float distance = 0;
    };

    /// Distances are measured from it; while it is missing or hidden, from the camera.
    Ref<Object> player;
    SpritePtr edgeArrow;  ///< Pointing up.
    std::string unit = " m";
    float textSize = 16;
    /// A marker in view within this of the middle, where the crosshair is, is drawn faint, so that it hides
    /// nothing that is aimed at; from twice as far it is drawn whole.
    float clearRadius = 0;

    /// None when the item has no marker now.
    std::optional<Marker> Locate(const RadarItem& item) const;
    /// The markers of every live item, in the roster's order; those waiting at the edge are moved along it
    /// until none covers another's marker or distance.
    std::vector<std::pair<Ref<RadarItem>, Marker>> LocateAll() const;
    /// How much of its colour a marker there is drawn with.
    float Opacity(const Marker& marker) const;

    struct Written {
        std::string text;
        Vec2 place;  ///< The middle of the text.
        float metres = 0;
        float opacity = 1;
    };
    /// The distances written by those markers: the nearest first, and none over another.
    std::vector<Written> Distances(const std::vector<std::pair<Ref<RadarItem>, Marker>>& markers) const;

    void Draw(Surface& surface) const override;
};

}  // namespace bw
