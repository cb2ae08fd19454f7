#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace bw {

/// Shows its object on the map while it is enabled and active.
class MapItem final : public Component {
public:
    SpritePtr sprite;
    Color color = kWhite;
    float size = 14;  ///< In canvas units.
    /// Out of range it waits at the rim; otherwise it is left out.
    bool staysOnRim = true;
    /// The sprite's top points where the object faces.
    bool showsHeading = false;

    /// Takes it off the map, until it is enabled again.
    void Remove() { SetEnabled(false); }

private:
    void OnCreate() override;
};

/// A round map that turns with the main camera, so that up is where the player looks.
class MapView final : public Graphic {
public:
    /// The middle of the map; while it is missing or hidden, the camera is.
    Ref<Object> player;
    float range = 45;  ///< Metres from the middle to the rim.
    /// The ground from above, +z at the top; optional. `color` tints it.
    TexturePtr picture;
    Rect pictureArea;  ///< The x and z that the picture covers.
    Color backdrop = kBlack;
    SpritePtr playerArrow;
    float arrowSize = 22;

    /// Where an item is drawn, in canvas units from the middle; none when it is not.
    std::optional<Vec2> Locate(const MapItem& item) const;

    void Draw(Surface& surface) const override;
};

}  // namespace bw
