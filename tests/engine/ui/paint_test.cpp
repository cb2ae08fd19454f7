/*
 * Paints the interface into a draw list and measures the triangles that come out, or asks where a
 * box lies and what is hit at a point. Painted gives the raw list, for colours and batches;
 * Covered boils it down to an area and a bounding box, for shape and place. Tests build their
 * boxes under the fixture's screen, change one thing and paint again, because each call starts
 * from an empty list. Coordinates run rightward and upward from the lower left corner.
 */
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "support/interface_test.h"

namespace bw {
namespace {

using PaintTest = InterfaceTest;

DrawList Painted() {
    DrawList list;
    Ui::Paint(list);
    return list;
}

struct Patch {
    float area = 0;
    // Starts inside out, so that the first triangle sets both corners. If nothing is painted it
    // stays that way, with an area of 0.
    Rect box{Vec2{kInfinity}, Vec2{-kInfinity}};
};

// Takes the corners in threes, as separate triangles, and adds up their areas. Overlapping
// triangles count twice, so an area is only meaningful when the boxes painted lie apart.
Patch Covered() {
    const DrawList list = Painted();
    Patch patch;
    for (size_t i = 0; i < list.corners.size(); i += 3) {
        const Vec2 a = list.corners[i].position, b = list.corners[i + 1].position,
                   c = list.corners[i + 2].position;
        const float area = std::abs(glm::determinant(glm::mat2{b - a, c - a})) / 2;
        // Triangles squeezed flat cover nothing, yet their corners would still stretch the box.
        if (area < 0.01f) continue;
        patch.area += area;
        patch.box = {glm::min(patch.box.min, glm::min(a, glm::min(b, c))),
                     glm::max(patch.box.max, glm::max(a, glm::max(b, c)))};
    }
    return patch;
}

TEST_F(PaintTest, AnchoredObjectsKeepTheirCornerAndShapeOnEveryScreen) {
    Object& box = AddBox(screen, {});
    box.Get<Placement>()->Set(Spot::Inside(Anchor::kTopRight, {-20, -20}, {100, 60}));
    // The scale is the smaller of width / 1280 and height / 720. At 1024 by 768 that is 0.8, not
    // 1.07, so the margin of 20 becomes 16 and the corner lies at (1008, 752).
    for (const auto& [size, scale] :
         {std::pair{IVec2{1024, 768}, 0.8f}, {{2520, 1080}, 1.5f}, {{3840, 2160}, 3}}) {
        Display::SetSize(size);
        const Rect rect = *Ui::ScreenRect(box);
        EXPECT_TRUE(Near(rect.max, Vec2(size) - 20 * scale));
        EXPECT_TRUE(Near(rect.size(), Vec2{100, 60} * scale));
    }
}

TEST_F(PaintTest, TheObjectsPoseMovesTurnsAndScalesItsTree) {
    Object& arm = AddBox(screen, {300, 300});
    Object& hand = AddBox(arm, {150, 50}, {20, 10});
    arm.SetLocalPose({{10, 0, 0}, FromEuler(0, 0, 90), Vec3{2}});
    // The hand's centre is 100 to the right of the arm's. Doubled and turned by 90 degrees that is
    // 200 upward, from an arm moved to (310, 300).
    EXPECT_TRUE(Near(Ui::ScreenRect(hand)->center(), {310, 500}));
    // The turned hand is 20 wide and 40 tall, so 18 above its centre is a hit and 18 beside it is
    // not.
    EXPECT_EQ(Ui::HitAt({310, 518}).get(), &hand);
    EXPECT_FALSE(Ui::HitAt({328, 500}));
    arm.SetLocalScale({});
    EXPECT_FALSE(Ui::HitAt({310, 300}));
}

TEST_F(PaintTest, FillsCoverTheirShareFromTheirSide) {
    using enum Image::Sweep;
    Image& image = *AddBox(screen, {50, 50}).Get<Image>();
    // A clockwise fill starts at the top centre: a quarter covers the upper right. At 0.625 it has
    // just reached the lower left corner, so its box is whole although its area is 6250. A fill of
    // 7 counts as 1.
    const std::tuple<Image::Sweep, float, Rect> cases[] = {
        {Rightward, 0.3f, {{0, 0}, {30, 100}}},    {Leftward, 0.3f, {{70, 0}, {100, 100}}},
        {Upward, 0.5f, {{0, 0}, {100, 50}}},       {Clockwise, 0.25f, {{50, 50}, {100, 100}}},
        {Clockwise, 0.625f, {{0, 0}, {100, 100}}}, {Downward, 7, {{0, 0}, {100, 100}}},
    };
    for (const auto& [sweep, fill, box] : cases) {
        image.sweep = sweep;
        image.SetFill(fill);
        const Patch patch = Covered();
        EXPECT_NEAR(patch.area, 10000 * image.fill(), 1);
        EXPECT_TRUE(Near(patch.box.min, box.min));
        EXPECT_TRUE(Near(patch.box.max, box.max));
    }
}

TEST_F(PaintTest, MasksClipAndGroupsFadeWhatIsBelowThem) {
    Object& window = AddBox(screen, {200, 200});
    window.Get<Image>()->SetEnabled(false);
    window.Add<ClipMask>();
    window.Add<UiGroup>().SetAlpha(0.5f);
    screen.Add<UiGroup>().SetAlpha(0.4f);
    AddBox(window, {100, 50});
    // The window spans 150 to 250 across and its child 200 to 300, which leaves a strip of 50 by
    // 100. The window's own image is off and adds nothing.
    EXPECT_NEAR(Covered().area, 5000, 1);
    // The alphas of nested groups multiply: 0.5 * 0.4 * 255 = 51.
    EXPECT_EQ(Painted().corners.at(0).color.a, 51);
    EXPECT_TRUE(Ui::HitAt({240, 200}));
    EXPECT_FALSE(Ui::HitAt({260, 200}));
    screen.Get<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(Painted().corners.empty());
}

TEST_F(PaintTest, DrawingsAreMadeOnceAtScreenSizeAndShareABatchWithTextAndPlainColour) {
    Display::SetSize({2560, 1440});
    std::vector<IVec2> drawn;
    const auto draw = [&](IVec2 pixels) {
        drawn.push_back(pixels);
        return Bitmap(pixels.x, pixels.y, kWhite);
    };
    AddBox(screen, {100, 100}).Get<Image>()->sprite = std::make_shared<const Sprite>(Sprite{.draw = draw});
    AddBox(screen, {300, 100}).Add<Label>().SetText("Hi 战");
    Tap({200, 200});
    // A tap on the box needs only its shape; the drawing waits for the first painting, and the
    // second must reuse it.
    EXPECT_TRUE(drawn.empty());
    Painted();
    EXPECT_EQ(Painted().batches.size(), 1u);
    EXPECT_EQ(drawn, (std::vector{IVec2{200, 200}}));
}

TEST_F(PaintTest, ANewScenesInterfaceSharesOnePageWhateverTheLastOneFilled) {
    // Each picture takes more than a third of a page, so the second goes on a page of its own.
    const auto picture = [](Object& parent) -> Object& {
        Object& box = AddBox(parent, {320, 320}, {600, 600});
        box.Get<Image>()->sprite = std::make_shared<const Sprite>(
            Sprite{.draw = [](IVec2 pixels) { return Bitmap(pixels.x, pixels.y, kWhite); }});
        return box;
    };
    const auto build = [&](bool first) {
        Object& canvas = Object::Make("Screen");
        canvas.Add<Canvas>();
        if (first) picture(canvas);
        picture(canvas);
        AddBox(canvas, {700, 100}).Add<Label>().SetText("Hold");
    };
    Scenes::Add({"first", [&] { build(true); }});
    Scenes::Add({"second", [&] { build(false); }});
    Scenes::Load("first");
    Step();
    EXPECT_EQ(Painted().batches.size(), 3u);

    Scenes::Load("second");
    Step();
    // One page is enough only if the pages filled by the first scene no longer take part.
    EXPECT_EQ(Painted().batches.size(), 1u);
}

TEST_F(PaintTest, RevealedTextStandsWhereItWillInTheWhole) {
    auto& label = screen.Add<Label>();
    label.SetText("Attack");
    const Rect whole = Covered().box;
    label.Reveal("Attack", 2);
    EXPECT_EQ(label.text(), "At");
    // Two letters centred by themselves would start further right than the whole word does.
    EXPECT_EQ(Covered().box.min.x, whole.min.x);
    EXPECT_LT(Covered().box.max.x, whole.center().x);

    label.align = Label::Align::Start;
    label.Reveal("هجوم سريع", 2);
    // Start means the right edge for Arabic, so its first two letters stand at the far right.
    EXPECT_GT(Covered().box.min.x, 1240);
}

TEST_F(PaintTest, APinnedCanvasFollowsItsObjectWhileInView) {
    Object& eye = Object::Make("Eye");
    eye.SetTag(kMainCameraTag);
    const auto& camera = eye.Add<Camera>();
    screen.Get<Canvas>()->pinnedWithin = 50;
    const Object& bar = AddBox(screen, {});
    screen.SetPosition({3, 1, 20});
    EXPECT_TRUE(Near(Ui::ScreenRect(bar)->center(), Vec2(camera.ToScreen({3, 1, 20}))));
    // Once behind the eye, and once beyond the 50 within which the canvas is pinned.
    for (const float depth : {-20.0f, 60.0f}) {
        screen.SetPosition({0, 0, depth});
        EXPECT_TRUE(Painted().corners.empty());
    }
}

}  // namespace
}  // namespace bw
