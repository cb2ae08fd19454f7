#pragma once

#include "content/interface/widgets.h"
#include "engine/addons/minimap/map.h"
#include "engine/addons/minimap/radar.h"
#include "engine/addons/touch/desktop.h"
#include "engine/addons/touch/joystick.h"
#include "engine/addons/touch/look_pad.h"

// The widgets of play: touch controls, their keys, and the minimaps.
namespace bw::Widgets {

/// About 220 units square suits it. Touches a little outside its base still take it.
Joystick& AddJoystick(Object& parent, std::string name, const Spot& spot);
/// Clear, and as large as its parent. Add it before the controls that lie over it.
LookPad& AddLookPad(Object& parent, std::string name);

/// How far a gauge ring round a control reaches beyond its edge, and how far a key cap must drop to clear it.
inline constexpr float kRingMargin = 10;
inline constexpr float kBelowRing = kRingMargin + 14;

/// Lets `key` press the control, and adds the key's cap on its lower edge, `drop` units lower, as its last
/// child.
KeyBinding& BindKey(Object& control, Key key, float drop = 0);
/// Adds a cap with these words below a control that keys work in their own way, such as the stick; like
/// a key's cap it shows after keyboard input.
KeyBinding& AddKeyCaption(Object& control, const std::string& text, float drop = 0);

/// A round map with its rim; set its `player` and `picture`.
MapView& AddMap(Object& parent, std::string name, const Spot& spot);
/// As large as its parent; set its `player`.
RadarView& AddRadar(Object& parent, std::string name);

/// These give an object of the scene its marker.
MapItem& MarkOnMap(Object& object, Icon icon, Color color, float size = 16);
RadarItem& MarkOnRadar(Object& object, Icon icon, Color color);

}  // namespace bw::Widgets
