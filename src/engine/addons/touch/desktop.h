#pragma once

#include "engine/input/input_event.h"
#include "engine/scene/object.h"

// What lets keys and mouse work the on-screen controls.
namespace bw {

/// A key presses the receivers on this object, only while a finger could. Of several that share a key,
/// the first made that can be reached is pressed. Mouse buttons and Escape count only while the mouse
/// is captured; otherwise they are a finger and the back key.
class KeyBinding final : public Component {
public:
    Key key;
    Ref<Object> hint;  ///< Shown after keyboard input and hidden after a touch; optional.

    explicit KeyBinding(Key key = Key::None) : key(key) {}

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

/// A key that stands for a named button (see TouchControls) with no place on the screen. It goes down only
/// while a finger could reach this object.
class KeyButton final : public Component {
public:
    bool worksCovered = false;  ///< It is enough that the object is shown: for a key that closes a menu.

    KeyButton(std::string name, Key key) : name_(std::move(name)), key_(key) {}

private:
    friend class DesktopMapping;

    void OnCreate() override;
    void OnDisabled() override { Report(false); }
    void Report(bool down);

    std::string name_;
    Key key_;
    bool down_ = false;
};

/// The mouse wheel moves the Slider on this object, while a finger could.
class WheelBinding final : public Component {
public:
    float sharePerNotch = 0.15f;

private:
    void OnFrame() override;
};

/// The mouse stays free while this is enabled and shown: put one on every menu, dialogue and end panel.
class FreeMouse final : public Component {
    void OnCreate() override;
};

}  // namespace bw
