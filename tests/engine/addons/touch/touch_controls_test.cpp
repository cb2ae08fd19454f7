/*
 * Sends touches, keys and mouse events to a small set of controls and reads back the axes and
 * buttons that the game would see. The stick, the fire button and the look pad can be worked by
 * fingers or by keys and mouse, and the mouse is captured or freed according to the input used and
 * whether a menu is open. Axes and presses belong to a single frame, so the order of events and
 * steps matters in every test.
 */
#include "engine/addons/touch/touch_controls.h"

#include "engine/addons/touch/desktop.h"
#include "engine/addons/touch/joystick.h"
#include "engine/addons/touch/look_pad.h"
#include "engine/addons/touch/touch_button.h"
#include "engine/platform/display.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "support/interface_test.h"

namespace bw {
namespace {

// The last is a spot with neither stick nor button, where a touch reaches the look pad.
const Vec2 kStick{150, 150}, kFire{1100, 150}, kOpen{700, 400};

Vec2 Stick() {
    return {TouchControls::Axis("Horizontal"), TouchControls::Axis("Vertical")};
}
Vec2 Look() {
    return {TouchControls::Axis("Mouse X"), TouchControls::Axis("Mouse Y")};
}

class TouchControlsTest : public InterfaceTest {
protected:
    TouchControlsTest() {
        screen.Add<Image>();
        screen.Add<LookPad>();
        fire.Add<TouchButton>("Fire");
        fire.Add<KeyBinding>(Key::MouseLeft).hint = fire.AddChild("Key");
        menu.Add<FreeMouse>();
        menu.SetActive(false);
    }

    Button& AddBoundButton(Vec2 center, Key key) {
        Object& box = AddBox(screen, center);
        box.Add<KeyBinding>(key);
        return box.Add<Button>();
    }

    Joystick& stick = AddBox(screen, kStick).Add<Joystick>();
    Object& fire = AddBox(screen, kFire);
    Object& menu = Object::Make("Menu");
};

TEST_F(TouchControlsTest, ThreeFingersMoveLookAndFireAtOnce) {
    Touch(kStick + Vec2{35, 0}, 0);
    EXPECT_TRUE(Near(Stick(), {0.5f, 0}));
    // Far beyond the stick's travel, so the axis must stop at length 1. The finger keeps the stick
    // although it has left its box.
    Drag(kStick + Vec2{0, 500}, 0);
    Touch(kOpen, 1);
    Touch(kFire, 2);
    EXPECT_TRUE(TouchControls::Pressed("Fire"));
    // The second finger has landed but not moved, and only movement looks around.
    EXPECT_EQ(Look(), Vec2{});
    Drag(kOpen + Vec2{72, -36}, 1);
    EXPECT_TRUE(Near(Look(), {11, -5.5f}));
    EXPECT_TRUE(Near(Stick(), {0, 1}));
    EXPECT_TRUE(TouchControls::Held("Fire") && !TouchControls::Pressed("Fire"));
    // The finger lifts far from the button, yet it began there, so the button must be released.
    Lift(kOpen, 2);
    EXPECT_EQ(Look(), Vec2{});
    EXPECT_TRUE(TouchControls::Released("Fire") && !TouchControls::Held("Fire"));
    EXPECT_FALSE(Input::MouseCaptured());
}

TEST_F(TouchControlsTest, ADragLooksAsFarAtAnyResolution) {
    Display::SetSize({2560, 1440});
    Touch(kOpen);
    // Twice the drag of the test above on a display of this size, for the same 11.
    Drag(kOpen + Vec2{144, 0});
    EXPECT_TRUE(Near(Look(), {11, 0}));
}

TEST_F(TouchControlsTest, KeysDriveTheStickOnlyWhileAFingerCould) {
    stick.knob = stick.object().AddChild("Knob");
    stick.keyDrift = 0.05f;
    Send(KeyEvent{Key::W});
    // The forward key alone leans by keyDrift. With a second key the direction is a true diagonal,
    // scaled to length 1: 0.707 each way.
    EXPECT_TRUE(Near(Stick(), {0.05f, 1}));
    Send(KeyEvent{Key::A});
    EXPECT_TRUE(Near(Stick(), {-0.707f, 0.707f}));
    EXPECT_TRUE(Near(Vec2(stick.knob->localPosition()), Stick() * stick.travel));
    // A box over the stick would keep a finger from it, so the keys, still held down, must lose it
    // too.
    AddBox(screen, kStick);
    Step();
    EXPECT_EQ(Stick(), Vec2{});
}

TEST_F(TouchControlsTest, TheMouseIsCapturedForPlayAndFreeForMenusAndTouch) {
    Send(MouseMoveEvent{kOpen, {5, 0}});
    EXPECT_EQ(Look(), Vec2{});
    // The first click only captures the mouse and must not fire as well.
    Send(KeyEvent{Key::MouseLeft});
    EXPECT_FALSE(TouchControls::Held("Fire"));
    Send(KeyEvent{Key::MouseLeft, false});
    ASSERT_TRUE(Input::MouseCaptured());
    EXPECT_TRUE(fire.child(0).active());
    Send(MouseMoveEvent{kOpen, {30, -10}});
    // Captured movement turns the view by a tenth of its length: 30 gives 3.
    EXPECT_TRUE(Near(Look(), {3, -1}));

    for (const bool open : {true, false}) {
        menu.SetActive(open);
        Step();
        EXPECT_EQ(Input::MouseCaptured(), !open);
    }
    Tap(kOpen);
    EXPECT_FALSE(Input::MouseCaptured());
    EXPECT_FALSE(fire.child(0).active());
}

TEST_F(TouchControlsTest, EscapePressesItsButtonOnlyToFreeTheMouse) {
    int pauses = 0;
    AddBoundButton({1100, 600}, Key::Escape).clicked.Add([&] { ++pauses; });
    Type(Key::W);
    Type(Key::Escape);
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(Input::MouseCaptured());
    Send(KeyEvent{Key::Escape});
    // The mouse is already free, so this Escape is reported as a back press and the button is not
    // clicked again.
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(pauses, 1);
    Type(Key::MouseLeft);
    EXPECT_TRUE(Input::MouseCaptured());
}

TEST_F(TouchControlsTest, AKeyPressesOneButtonThatIsShownAndUsable) {
    Button& dive = AddBoundButton({600, 100}, Key::Space);
    Button& getUp = AddBoundButton({800, 100}, Key::Space);
    auto& group = getUp.object().Add<UiGroup>();
    std::string heard;
    dive.clicked.Add([&] {
        heard += "dive ";
        // The button vanishes during its own click. The same key press must not go on to the other
        // button, which is bound to the same key.
        dive.object().SetActive(false);
    });
    getUp.clicked.Add([&] { heard += "up "; });

    Type(Key::Space);
    EXPECT_EQ(heard, "dive ");
    // Neither of the next two presses may be heard: one meets an invisible button, the other an
    // unusable one.
    group.SetAlpha(0);
    Type(Key::Space);
    group.SetAlpha(1);
    getUp.usable = false;
    Type(Key::Space);
    getUp.usable = true;
    Type(Key::Space);
    EXPECT_EQ(heard, "dive up ");
}

TEST_F(TouchControlsTest, AButtonShowsItsKeyAfterKeyboardInputUnlessItsFaceIsSwitchedOff) {
    const Object& cap = *fire.FindChild("Key");
    Type(Key::W);
    EXPECT_TRUE(cap.active());
    fire.Get<Image>()->SetEnabled(false);
    Step();
    EXPECT_FALSE(cap.active());
    fire.Get<Image>()->SetEnabled(true);
    Touch(kFire);
    Step();
    EXPECT_FALSE(cap.active()) << "a touch hides it again";
}

TEST_F(TouchControlsTest, NothingStaysHeldWhenFocusIsLostOrTheButtonGoes) {
    Send(KeyEvent{Key::W});
    Send(KeyEvent{Key::MouseLeft});
    ASSERT_TRUE(TouchControls::Held("Fire"));
    // The releases of keys may never arrive once the window has lost focus, so everything held is
    // let go at once.
    Send(FocusEvent{false});
    EXPECT_FALSE(TouchControls::Held("Fire"));
    EXPECT_EQ(Stick(), Vec2{});
    Send(FocusEvent{true});
    EXPECT_FALSE(Input::MouseCaptured());

    Touch(kFire);
    // The button goes while a finger is still on it, so no lift can release it.
    Destroy(fire);
    Step();
    EXPECT_FALSE(TouchControls::Held("Fire"));
}

TEST_F(TouchControlsTest, TheWheelMovesABoundSlider) {
    auto& slider = AddBox(screen, kOpen).Add<Slider>();
    slider.object().Add<WheelBinding>();
    // The event carries no position, so the binding has to lead it to the slider.
    Send(WheelEvent{2});
    EXPECT_NEAR(slider.value(), 0.3f, 1e-4f);
}

}  // namespace
}  // namespace bw
