/*
 * Sends touches, mouse moves and focus changes to buttons, toggles and sliders, and checks which
 * signals come out and in what order. AddButton wires a button's signals to one shared log, and
 * Heard reads and empties it, so each check sees only what came since the last. The order of the
 * steps therefore matters: a press left unread would show up in the next check.
 */
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/interface_test.h"

namespace bw {
namespace {

// The first two lie further apart than a box of the default size is wide, and the third is clear
// of both.
const Vec2 kFirst{200, 200}, kSecond{400, 200}, kNowhere{900, 600};

class PointerTest : public InterfaceTest {
protected:
    // Writes the name with v for a press, ^ for a release and ! for a click. The handlers copy the
    // name, because they outlive the caller's string.
    Button& AddButton(Object& parent, Vec2 center, const std::string& name) {
        auto& button = AddBox(parent, center).Add<Button>();
        button.pressed.Add([=, this] { log_ += name + "v "; });
        button.released.Add([=, this] { log_ += name + "^ "; });
        button.clicked.Add([=, this] { log_ += name + "! "; });
        return button;
    }
    std::string Heard() { return std::exchange(log_, {}); }

private:
    std::string log_;
};

TEST_F(PointerTest, AReleaseGoesToThePressedButtonAndClicksOnlyOverIt) {
    AddButton(screen, kFirst, "a");
    AddButton(screen, kSecond, "b");
    Tap(kFirst);
    EXPECT_EQ(Heard(), "av a^ a! ");
    Touch(kFirst);
    Lift(kSecond);
    EXPECT_EQ(Heard(), "av a^ ");
}

TEST_F(PointerTest, SeveralFingersWorkAtOnceEvenWhilePaused) {
    Clock::SetScale(0);
    AddButton(screen, kFirst, "a");
    AddButton(screen, kSecond, "b");
    // The ids 3 and 7 show that fingers are told apart by id and need not count up from 0.
    Touch(kFirst, 3);
    Touch(kSecond, 7);
    Lift(kFirst, 3);
    Lift(kSecond, 7);
    EXPECT_EQ(Heard(), "av bv a^ a! b^ b! ");
}

TEST_F(PointerTest, GroupsCanvasesAndCoversDecideWhoIsTouched) {
    AddButton(screen, kFirst, "b");
    Object& front = Object::Make("Front");
    auto& canvas = front.Add<Canvas>();
    auto& group = front.Add<UiGroup>();
    Button& button = AddButton(front, kFirst, "f");
    // A clear child lies over the middle of the button: it still takes the press and hands it up
    // to its parent.
    AddBox(button.object(), {50, 50}).Get<Image>()->color = kClear;
    const auto tapped = [&] {
        Tap(kFirst);
        return Heard();
    };

    group.SetAlpha(-3);
    EXPECT_EQ(group.alpha(), 0);
    // Faded out entirely, the group still takes presses; only the switches below change that.
    EXPECT_EQ(tapped(), "fv f^ f! ");
    group.usable = false;
    // An unusable group swallows the press. It reaches the button behind only once blocksPresses
    // is off too.
    EXPECT_EQ(tapped(), "");
    group.blocksPresses = false;
    EXPECT_EQ(tapped(), "bv b^ b! ");
    group.usable = group.blocksPresses = true;
    button.usable = false;
    EXPECT_EQ(tapped(), "");
    canvas.receivesPointer = false;
    EXPECT_EQ(tapped(), "bv b^ b! ");
    canvas.receivesPointer = true;
    canvas.order = -1;
    EXPECT_EQ(tapped(), "bv b^ b! ");
    // This cover is a sibling of the button, not its child, so the press ends here.
    AddBox(screen, kFirst).Get<Image>()->color = kClear;
    EXPECT_EQ(tapped(), "");
}

TEST_F(PointerTest, AHeldButtonIsReleasedWithoutAClickWhenHiddenOrWhenFocusIsLost) {
    Button& button = AddButton(screen, kFirst, "a");
    Touch(kFirst);
    button.object().SetActive(false);
    Step();
    EXPECT_EQ(Heard(), "av a^ ");
    button.object().SetActive(true);
    Lift(kFirst);
    // Hiding already ended this press, so the late lift finds nothing to release or click.
    EXPECT_EQ(Heard(), "");

    Touch(kFirst);
    Send(FocusEvent{false});
    EXPECT_EQ(Heard(), "av a^ ");
}

TEST_F(PointerTest, TheFreeMouseIsAFingerThatCanHover) {
    Button& button = AddButton(screen, kFirst, "a");
    int over = 0;
    button.entered.Add([&] { ++over; });
    button.left.Add([&] { --over; });
    Send(MouseMoveEvent{kFirst, {1, 1}});
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(Ui::PointerOverInterface());
    Type(Key::MouseLeft);
    EXPECT_EQ(Heard(), "av a^ a! ");
    Send(MouseMoveEvent{kNowhere, {1, 1}});
    EXPECT_EQ(over, 0);
    EXPECT_FALSE(Ui::PointerOverInterface());
}

TEST_F(PointerTest, AFaultyHandlerIsLoggedAndTheNextStillRuns) {
    auto& button = AddBox(screen, kFirst).Add<Button>();
    button.clicked.Add([] { Ref<Object>()->SetActive(false); });
    button.clicked.Add([&] { Destroy(button.object()); });
    Tap(kFirst);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Only the second handler destroys the button, so an empty screen proves that it ran.
    EXPECT_EQ(screen.childCount(), 0);
}

TEST_F(PointerTest, TogglesAndSlidersReportOnlyChanges) {
    auto& toggle = AddBox(screen, kFirst).Add<Toggle>();
    toggle.onMark = toggle.object().AddChild("Tick");
    auto& slider = AddBox(screen, kSecond).Add<Slider>();
    slider.from = 30;
    slider.to = 10;
    std::vector<float> changes;
    toggle.changed.Add([&](bool on) { changes.push_back(on ? 1 : 0); });
    slider.changed.Add([&](float value) { changes.push_back(value); });

    Tap(kFirst);
    toggle.SetOn(true);
    toggle.SetOn(false);
    EXPECT_FALSE(toggle.onMark->active());
    Touch(kSecond - Vec2{25, 0});
    Drag(kNowhere);
    Lift(kNowhere);
    slider.SetValue(-5);
    // The touch is a quarter of the way along a slider 100 wide: 30 - 20 / 4 = 25. The drag stops
    // at the end value 10, and -5 is held to 10 as well, which is no change.
    EXPECT_EQ(changes, (std::vector<float>{1, 0, 25, 10}));
}

}  // namespace
}  // namespace bw
