#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace bw {

struct DrawList;

/// Questions about the current world's canvases, in screen pixels. Only Paint needs fonts or pictures.
namespace Ui {

/// Appends every shown canvas.
void Paint(DrawList& list);

/// The object of the topmost graphic that would stop a touch here, or none.
Ref<Object> HitAt(Vec2 position);
/// The object whose receivers would answer a touch here, or none.
Ref<Object> ReceiverAt(Vec2 position);
/// Whether a finger or the free mouse lies on a graphic that takes presses.
bool PointerOverInterface();

/// The upright box around an interface object, shown or hidden; none when it is under no canvas.
std::optional<Rect> ScreenRect(const Object& element);
/// A screen position in canvas units from the centre of the element's rectangle.
Vec2 ToElement(const Object& element, Vec2 position);
/// The size of the element's rectangle in canvas units.
Vec2 SizeOf(const Object& element);

/// It is active on an enabled canvas, and no group has faded it out.
bool Shown(const Object& element);
/// It is shown, and neither it, a group nor its canvas is disarmed. Something may still cover it.
bool Usable(const Object& element);
/// It is usable, and a touch at its centre would reach it.
bool Reachable(const Object& element);

}  // namespace Ui
}  // namespace bw
