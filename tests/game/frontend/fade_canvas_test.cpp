/*
 * Checks a panel that fades in, holds and leaves for another panel, and a label that shows the
 * frame rate. The fixture leaves both target panels switched off, so one found active was opened
 * by the fade.
 */
#include "game/frontend/fade_canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/frontend/show_fps.h"
#include "support/world_test.h"

namespace bw {
namespace {

class FadeCanvasTest : public WorldTest {
protected:
    FadeCanvasTest() {
        group.SetAlpha(0);
        fade.Speed = fade.time = 2;
        fade.StartFadeIn = true;
        fade.WeaponSelection = Object::Make("Shop");
        fade.LoadingLevel = Object::Make("Loading");
        fade.WeaponSelection->SetActive(false);
        fade.LoadingLevel->SetActive(false);
    }

    Object& panel = Object::Make("Panel");
    UiGroup& group = panel.Add<UiGroup>();
    FadeCanvas& fade = panel.Add<FadeCanvas>();
};

TEST_F(FadeCanvasTest, AppearsAndHoldsBeforeItLeavesByItsFirstFlag) {
    fade.LevelSelectionToWeaponSelection = fade.LevelSelectionToLoading = true;
    // The marks fall at 1.4, 1.7 and 2.1 seconds: fully shown and usable, then leaving and no
    // longer usable, then gone.
    Play(1.4f);
    EXPECT_EQ(group.alpha(), 1);
    EXPECT_TRUE(group.usable);
    Play(0.3f);
    EXPECT_FALSE(group.usable);
    Play(0.4f);
    EXPECT_FALSE(panel.active());
    EXPECT_TRUE(fade.WeaponSelection->active());
    EXPECT_FALSE(fade.LoadingLevel->active());
    // Just the flag that was acted on is cleared; the other stays set.
    EXPECT_TRUE(fade.LevelSelectionToLoading && !fade.LevelSelectionToWeaponSelection);
    EXPECT_EQ(fade.time, 2);
}

TEST_F(FadeCanvasTest, WithoutAWayOnItStaysActiveAndUnseen) {
    fade.LoadingToLevel = true;  // Only the level's loading panel heeds this one.
    Play(5);
    EXPECT_TRUE(panel.active());
    EXPECT_EQ(group.alpha(), 0);
    EXPECT_FALSE(group.usable);
}

using ShowFpsTest = WorldTest;

TEST_F(ShowFpsTest, ShowsZeroUntilItsFirstMeasurementAlsoInAPause) {
    auto& label = Object::Make("Rate").Add<Label>();
    label.object().Add<ShowFPS>().txtFps = label;
    // A stopped clock shows that the rate is measured in real frame time.
    Clock::SetScale(0);
    frameTime = 0.03f;
    Step(8);
    // Eight frames of 0.03 make 0.24 seconds and still show zero; the ninth brings the
    // measurement, 1 / 0.03 = 33.3.
    EXPECT_EQ(label.text(), "0.0 FPS");
    Step();
    EXPECT_EQ(label.text(), "33.3 FPS");
}

}  // namespace
}  // namespace bw
