#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The root of a tree of interface objects; it covers the screen. Later siblings are drawn over earlier
/// ones. A canvas below another is a root of its own. Disable it to hide the tree and leave it running.
class Canvas final : public Component {
public:
    /// Higher canvases are drawn over lower ones, and touched first.
    int order = 0;
    /// This many canvas units always fit on the screen; its longer side shows more.
    Vec2 referenceSize{1280, 720};
    /// While clear, touches and bound keys pass the whole canvas by.
    bool receivesPointer = true;
    /// Above 0, the canvas is a point that follows its object's place in the main camera's picture, up
    /// to this many metres away: for a health bar over a vehicle.
    float pinnedWithin = 0;

    Canvas() { SetStepOrder(kEngineStepOrder); }

    /// Screen pixels per canvas unit.
    float scale() const;

private:
    void OnCreate() override;
};

/// Fades or disarms its object and everything below it.
class UiGroup final : public Component {
public:
    /// While clear, touches stop here and nothing answers them.
    bool usable = true;
    /// While clear, touches pass through to what lies behind.
    bool blocksPresses = true;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Saturate(alpha); }

private:
    float alpha_ = 1;
};

/// Its object and everything below it is drawn and touched only inside the object's rectangle.
class ClipMask final : public Component {};

}  // namespace bw
