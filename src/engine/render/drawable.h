#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace bw {

/// Anything a camera can see. It is drawn while it is live, by the cameras whose mask has its
/// object's layer, and its object gets OnEnterView and OnLeaveView.
class Drawable : public Component {
public:
    enum class Kind { Model, SkinnedModel, Particles };

    Material material;
    bool castsShadow = true;  ///< See-through materials never do.
    /// Not drawn beyond this many metres from the camera. For small clutter.
    float drawDistance = kInfinity;

    Kind kind() const { return kind_; }
    /// It was inside some live camera's view at the end of the last frame.
    bool visible() const { return visible_; }
    /// A world-space box around what it draws; empty when that is nothing.
    virtual Bounds bounds() const = 0;

protected:
    Drawable(Kind kind, Material look);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Stage;

    void SetVisible(bool visible);

    Kind kind_;
    bool visible_ = false;
    size_t slot_ = 0;  ///< Its place in the stage's list.
};

}  // namespace bw
