#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class ButtonController;
class Image;
class MapView;
class PainDirectionIndicator;
class RadarView;

/// What every kind of player sees: the maps, his health, and where he is hit from.
struct StatusHud {
    Ref<Object> status;  ///< The canvas.
    Ref<MapView> map;
    Ref<RadarView> radar;
    Ref<Image> health;
    Ref<Object> blood;
    Ref<PainDirectionIndicator> pain;
    Ref<Object> headShot;
};

/// The HUD of the player on foot. The top right corner is left for the pause button.
struct PlayerHud : StatusHud {
    Ref<Object> controls;  ///< The canvas with everything that can be touched.
    Ref<Object> inPlay;    ///< The part of it that a takedown hides: all but the bomb's countdown.
    Ref<ButtonController> buttons;
    Ref<Object> meleeButton;
    Ref<Object> secondFireButton;  ///< Hidden; a setting shows it.
    Ref<Object> ammunition;
    Ref<Object> weaponPictures;
    Ref<Object> crosshair;
    Ref<Object> targetCursor;
    Ref<Object> scopePad;
    std::vector<Ref<Object>> hiddenInCover;
    std::vector<Ref<Object>> hiddenWhileScoped;
};

/// The caller says whom the maps and the pain arrow are about.
StatusHud BuildStatusHud();
PlayerHud BuildPlayerHud();

}  // namespace bw
