/*
 * Checks the drawing of shapes and icons by their pixels, and the widgets by sending keys and
 * measuring where they lie on the screen. The painter tests add up the alpha of a bitmap and
 * compare it with an area worked out by hand. The widget tests build controls on a screen, feed
 * them input, and read back axes, clicks and mouse capture.
 */
#include "support/interface_test.h"

#include "content/hud/gunner_hud.h"
#include "content/interface/hud_widgets.h"
#include "content/interface/painter.h"
#include "engine/addons/touch/touch_controls.h"

namespace bw {
namespace {

// An opaque pixel counts as 1 and a half covered one as about 0.5, so at one pixel per unit the
// sum is the area of the shape.
float InkOf(const Bitmap& bitmap) {
    float ink = 0;
    for (const Rgba8& pixel : bitmap.pixels) ink += pixel.ToColor().a;
    return ink;
}

TEST(PainterTest, ShapesCoverTheirTrueArea) {
    // The two overlapping squares cover 30 by 20, or 600, so their overlap must not cancel out.
    // The stroke is 20 by 4 plus two half circles of radius 2. The three boxes alternate between
    // filling and cutting: the 40 by 40 canvas gives 1600, less 400, plus 25.
    const std::pair<Silhouette, float> cases[] = {
        {Path::Circle({20, 20}, 10), 100 * kPi},
        {Path("M5.25 5.25 15.5 5.25 15.5 15.5Z"), 10.25f * 10.25f / 2},
        {Path("M0 0 20 0 20 20 0 20Z M10 0 10 20 30 20 30 0Z"), 600},  // Opposite windings.
        {Path("M10 20 30 20").Stroked(4), 80 + 4 * kPi},
        {{Path::Box({-10, -10}, {100, 100}), Path::Box({10, 10}, {20, 20}), Path::Box({15, 15}, {5, 5})},
         1225},
    };
    for (const auto& [shape, area] : cases) {
        Painter painter({40, 40}, {40, 40});
        painter.Fill(shape, kWhite);
        EXPECT_NEAR(InkOf(painter.ToBitmap()), area, 1);
    }
    // In turn: a line before any move, half a point, an unknown command, and numbers after a
    // closed path.
    for (const char* broken : {"L1 2", "M1", "M1 2 X3 4", "M1 2Z 3 4"})
        EXPECT_THROW(Path{broken}, std::invalid_argument);
}

TEST(IconTest, EveryIconIsADrawingOfItsOwn) {
    std::vector<std::vector<Rgba8>> seen;
    for (int i = 0; i < static_cast<int>(Icon::Count); ++i) {
        const Bitmap bitmap = IconSprite(static_cast<Icon>(i))->draw({32, 32});
        EXPECT_GT(InkOf(bitmap), 30) << i;
        // Two icons with the same pixels could not be told apart on their buttons.
        EXPECT_EQ(std::ranges::count(seen, bitmap.pixels), 0) << i;
        seen.push_back(bitmap.pixels);
    }
    EXPECT_EQ(ButtonFace(Icon::Run), ButtonFace(Icon::Run));
}

using WidgetTest = InterfaceTest;

TEST_F(WidgetTest, AVeilStopsPlayAndFreesTheMouseButTextAndMapsDoNot) {
    using namespace Widgets;
    AddLookPad(screen, "Look");
    AddJoystick(screen, "Stick", Spot::Inside(Anchor::kBottomLeft, {}, {220, 220}));
    Button& reload = AddRoundButton(screen, "Reload", Spot::At(Anchor::kCenter, {}, {80, 80}), Icon::Reload);
    BindKey(reload.object(), Key::R);
    int reloads = 0;
    reload.clicked.Add([&] { ++reloads; });
    // The banner and the map fill the whole screen, yet the keys and the mouse capture must go on
    // working beneath them.
    AddHudLabel(screen, "Banner", Spot::Fill(), "Head shot");
    AddMap(screen, "Map", Spot::Fill());
    AddRadar(screen, "Radar");

    Send(KeyEvent{Key::W});
    Type(Key::R);
    EXPECT_EQ(TouchControls::Axis("Vertical"), 1);
    EXPECT_TRUE(Input::MouseCaptured());
    AddVeil(screen, "Pause");
    Type(Key::R);
    EXPECT_EQ(reloads, 1);
    // W was pressed and never released, so it is the veil that brings the axis back to 0.
    EXPECT_EQ(TouchControls::Axis("Vertical"), 0);
    EXPECT_FALSE(Input::MouseCaptured());
}

TEST_F(WidgetTest, TheFireKeysCapLiesClearOfTheGaugeRoundTheButton) {
    BuildGunnerHud(5);
    Type(Key::R);  // Caps show after keyboard input.
    const Object& ring = *FindNamed("Heat");
    const Object& cap = *ring.parent()->FindChild("Key");
    ASSERT_TRUE(Ui::Shown(cap));
    const Rect outer = *Ui::ScreenRect(ring);
    const Rect key = *Ui::ScreenRect(cap);
    // The ring is drawn as a band at the rim of its square, so the cap must keep outside its circle.
    const Vec2 center = (outer.min + outer.max) / 2.0f;
    // This is the point of the cap closest to the ring's center. With a radius of 40, a cap whose
    // nearest corner is at (30, 30) from the center is about 42 away and passes, though it
    // overlaps the ring's square.
    const Vec2 nearest = glm::clamp(center, key.min, key.max);
    EXPECT_GT(Length(nearest - center), outer.size().x / 2);
}

}  // namespace
}  // namespace bw
