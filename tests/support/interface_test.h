#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui.h"
#include "support/world_test.h"

namespace bw {

/// A test with a canvas, and fingers and keys to work it. Each action plays the frame that sees it.
class InterfaceTest : public WorldTest {
protected:
    InterfaceTest() { screen.Add<Canvas>(); }

    /// A plain image, `center` from its parent's lower left corner.
    static Object& AddBox(Object& parent, Vec2 center, Vec2 size = {100, 100}) {
        Object& box = parent.AddChild("Box");
        box.Add<Placement>(Spot::At(Anchor::kBottomLeft, center, size));
        box.Add<Image>();
        return box;
    }

    void Send(const InputEvent& event) {
        Input::Post(event);
        Step();
    }
    void Touch(Vec2 at, int finger = 0) { Send(FingerEvent{FingerEvent::Kind::Down, finger, at}); }
    void Drag(Vec2 to, int finger = 0) { Send(FingerEvent{FingerEvent::Kind::Move, finger, to}); }
    void Lift(Vec2 at, int finger = 0) { Send(FingerEvent{FingerEvent::Kind::Up, finger, at}); }
    void Tap(Vec2 at) {
        Touch(at);
        Lift(at);
    }
    void Type(Key key) {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }

    Object& screen = Object::Make("Screen");
};

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-2f) {
    return Near(Vec3{actual, 0}, Vec3{expected, 0}, tolerance);
}

}  // namespace bw
