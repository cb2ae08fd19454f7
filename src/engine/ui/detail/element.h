#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bw {

class Canvas;

/// An interface object as it stands on the screen, with all that it takes over from its ancestors. It
/// is worked out whenever it is needed, so it is never stale. Its own units are canvas units from the
/// centre of its rectangle.
struct Element {
    const Object* object = nullptr;
    Vec2 size;
    Vec2 center;  ///< In screen pixels, as are the axes and the clip.
    Vec2 xAxis;
    Vec2 yAxis;
    Rect clip;
    float canvasScale = 1;
    Color tint;  ///< Of the controls and groups at and above it.
    bool shown = true;
    bool usable = true;
    bool blocksPresses = true;

    static Element Of(const Canvas& canvas);
    /// None when the object is under no canvas.
    static std::optional<Element> Of(const Object& object);
    Element Child(const Object& child) const;

    Rect rect() const { return {size * -0.5f, size * 0.5f}; }
    Vec2 ToScreen(Vec2 own) const { return center + xAxis * own.x + yAxis * own.y; }
    /// Infinite when the element is scaled to nothing.
    Vec2 FromScreen(Vec2 position) const;
    Rect ScreenBox() const;

    /// Calls `visit` with this element and, while it returns true, the active ones below, in drawing order.
    void Visit(auto&& visit) const {
        if (!visit(*this)) return;
        for (const Object* child : object->children()) {
            if (Includes(*child)) Child(*child).Visit(visit);
        }
    }

private:
    static bool Includes(const Object& child);
    void ApplyComponents();
};

/// The roots of the shown canvases, from back to front.
std::vector<Element> ShownCanvases();

}  // namespace bw
