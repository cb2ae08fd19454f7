/*
 * Builds the loading panels for the menu and for a level, on a shared backdrop and with a shared
 * loading word. The menu's panel has its picture settled when it is built, while the level's panel
 * takes its picture and title from SelectedLevel() whenever it is shown. A flag on each panel's
 * FadeCanvas tells which of the two it is.
 */
#include "content/frontend/menu_kit.h"
#include "content/frontend/panels/panels.h"
#include "content/frontend/pictures/chapter_pictures.h"
#include "content/interface/skins.h"
#include "engine/ui/ui.h"
#include "game/common/selected_level.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/chapters/chapters.h"
#include "game/frontend/fade_canvas.h"
#include "game/frontend/loading_screens.h"

namespace bw::Menu {
namespace {

using namespace Widgets;

constexpr float kFooterHeight = 88;
constexpr float kMenuBarSeconds = 0.6f;
constexpr float kLevelHoldSeconds = 1.4f;

/// A picture that covers its parent, whatever the screen's shape, with a dark footer for words.
Image& AddBackdrop(Object& parent, SpritePtr picture) {
    Image& image = AddImage(parent, "Backdrop", Centered({}, kChapterPictureSize), std::move(picture));
    image.object().Add<MenuHooks>().eachFrame = [place = image.Get<Placement>()] {
        // The larger ratio wins, so the picture fills its parent both ways and overflows in one:
        // ratios of 1.5 and 1.2 scale it by 1.5, where 1.2 would leave bare strips. Doing this
        // each frame follows any change in the parent's size.
        const Vec2 scale = Ui::SizeOf(*place->object().parent()) / kChapterPictureSize;
        place->size = kChapterPictureSize * std::max(scale.x, scale.y);
    };
    AddImage(parent, "Vignette", Spot::Fill(), Skin::Vignette(), Theme::kNight.WithAlpha(0.55f));
    AddImage(parent, "Footer", BottomBand(kFooterHeight), nullptr, Theme::kNight.WithAlpha(0.8f));
    return image;
}

void AddLoadingWord(Object& parent) {
    Localized(AddHudLabel(parent, "Word", Spot::At(Anchor::kBottom, {0, 60}, {600, 32}), "loading", 20));
}

}  // namespace

void AddTitleCard(Object& parent) {
    AddBackdrop(parent, TitleBackdrop());
    AddLogo(parent, Spot::At({0.5f, 0.76f}, {}, {820, 170}));
}

Object& AddProgress(Object& panel, float seconds) {
    Object& holder = AddArea(panel, "Progress");
    AddLoadingWord(holder);
    Image& bar = AddBar(holder, "LoadingBar", Spot::At(Anchor::kBottom, {0, 28}, {560, 16}), Theme::kGold);
    auto& loading = bar.object().parent()->Add<LoadingBar>();
    loading.loadingbar = bar;
    // A fill time of 0.6 seconds gives a speed of about 1.67. `seconds` must be above 0.
    loading.speed = 1 / seconds;
    return holder;
}

void AddMenuLoadingPanel(CanvasPanelHandler& panels) {
    FadeCanvas& fade = AddChainPanel(panels.object(), "LoadingPanel", 1);
    fade.LoadingToMenu = true;
    fade.Get<UiGroup>()->SetAlpha(1);
    AddTitleCard(fade.object());
    AddProgress(fade.object(), kMenuBarSeconds);
    panels.LoadingPanel = fade.object();
}

Object& AddLevelLoadingPanel(Object& canvas) {
    FadeCanvas& fade = AddChainPanel(canvas, std::string(FadeCanvas::kLevelLoadingName), 1);
    fade.LoadingToLevel = true;
    // The hold is multiplied by the fade's Speed, so the constant can stay in seconds.
    fade.time = kLevelHoldSeconds * fade.Speed;
    Object& panel = fade.object();

    const Ref<Image> picture = AddBackdrop(panel, nullptr);
    const Spot line = Spot::At({0.5f, 0.78f}, {}, {1200, 120});
    Object& banner = AddImage(panel, "Banner", line, Skin::Banner(), Theme::kNight.WithAlpha(0.6f)).object();
    const Ref<Localize> title =
        AddTitle(banner, "Title", Spot::Fill({160, 14}), "", 60).object().Add<Localize>();
    // The level can change after the panel is built, so it is looked up here. Levels count from 1
    // and cards from 0: level 3 takes index 2. The key is set before UpdateLocale, which would
    // otherwise work from the old one.
    panel.Add<MenuHooks>().shown = [picture, title] {
        picture->sprite = ChapterBackdrop(SelectedLevel() - 1);
        title->localizationKey = TitleKeyOfCard(SelectedLevel() - 1);
        title->UpdateLocale();
    };

    AddLoadingWord(panel);
    Label& hint = AddHudLabel(panel, "Hint", Spot::At(Anchor::kBottom, {0, 27}, {1100, 32}), "", 20);
    hint.color = Theme::kGold;
    hint.object().Add<RandomTextAtLoading>();
    return panel;
}

}  // namespace bw::Menu
