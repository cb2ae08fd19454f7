#pragma once

#include "engine/scene/object.h"

namespace bw {

class Drawable;

/// Keeps a dog's ClipPlayer on one clip; of two, the second.
class GUI_DogAnimation final : public Component {
public:
    bool Scene1 = false;
    bool Scene2 = false;

private:
    void OnFrame() override;
};

/// Colours the Drawable of its object.
class ChangingMeshBackLight_Color final : public Component {
public:
    bool Red = false;
    bool Yellow = false;

private:
    void OnStart() override;
};

/// Moves under `ParentRef`, and slides a texture along both its axes.
class SideScrolling final : public Component {
public:
    float bgSpeed = 0;  ///< Texture widths a second.
    Ref<Drawable> bgRend;
    Ref<Object> ParentRef;

private:
    void OnStart() override { object().SetParent(ParentRef); }
    void OnFrame() override;
};

}  // namespace bw
