#pragma once

#include <vector>

#include "content/weapons/gun_models.h"
#include "engine/scene/object.h"

namespace bw {

class CanvasPanelHandler;

/// The street behind the menus, with the shop's soldier and its board of guns.
struct MenuSet {
    /// The objects of one of the shop's lists, one for each gun.
    struct Rack {
        std::vector<Gun> guns;
        std::vector<Ref<Object>> displayed;
        std::vector<Ref<Object>> held;
        std::vector<Ref<Object>> leftHands;
    };

    /// Where the shop's view shows the gun on display, in canvas units from the screen's centre.
    static inline const Vec2 kDisplayPlace{190, 60};

    Ref<Object> camera;
    Ref<Object> soldier;
    Rack primaries;
    Rack pistols;
};

/// The camera turns to the board while the shop is open, and the guns follow the list that is shown.
MenuSet BuildMenuSet(CanvasPanelHandler& panels);

}  // namespace bw
