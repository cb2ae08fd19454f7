// Every panel of the front end, reached as a player reaches it.
#include "content/frontend/level_menu.h"
#include "content/frontend/pictures/chapter_pictures.h"
#include "content/interface/widgets.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "gallery/catalogue.h"
#include "game/common/preference_keys.h"
#include "game/frontend/button_script.h"
#include "game/frontend/chapters/chapters.h"

namespace bw::gallery {
namespace {

// Frames that Press grants to each button, counted afresh for every press, so a button that stays
// away ends in an exception and not in an endless wait.
constexpr int kPatienceFrames = 600;
constexpr int kCompletedLevels = 4;
constexpr float kSecondsToMainMenu = 4.5f;

// Presses are names of button objects, pressed in order. With an empty list only the seconds pass
// before the picture.
struct Screen {
    const char* name;
    std::vector<std::string_view> presses;
    float seconds = 1.2f;  ///< From the last press to the picture.
};

// Rows may differ in time alone: graphics-check and graphics make the same five presses, but one
// is shot after 1.2 seconds and the other after 4. The catalogue entries keep references to these
// rows, so the table needs static storage.
const Screen kScreens[] = {
    {"title", {}},
    {"main", {}, kSecondsToMainMenu},
    {"settings", {"Settings"}},
    {"language", {"Language"}},
    {"quit", {"Quit"}},
    {"chapters", {"Play"}, 1.6f},
    {"chapter-locked", {"Play", "NextChapter"}},
    {"primaries", {"Play", "PlayChapter"}, 1.6f},
    {"primary-price", {"Play", "PlayChapter", "Primary10"}},
    {"too-few-points", {"Play", "PlayChapter", "NextPrimary", "BuyPrimary"}},
    {"pistols", {"Play", "PlayChapter", "SelectPrimary", "Pistol3"}},
    {"difficulty", {"Play", "PlayChapter", "SelectPrimary", "SelectPistol"}},
    {"graphics-check", {"Play", "PlayChapter", "SelectPrimary", "SelectPistol", "SelectDifficulty"}},
    {"graphics", {"Play", "PlayChapter", "SelectPrimary", "SelectPistol", "SelectDifficulty"}, 4},
    {"level-loading",
     {"Play", "PlayChapter", "SelectPrimary", "SelectPistol", "SelectDifficulty", "SelectGraphics"}},
};

// Plays a frame before each search, so the previous press can take effect before the next button
// is looked for.
void Press(Studio& studio, std::string_view name) {
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        studio.PlayFrames(1);
        for (const Ref<Button>& button : FindAll<Button>()) {
            // A matching name is not enough: a button that exists but is out of reach keeps the
            // loop waiting.
            if (button->object().name() == name && Ui::Reachable(button->object()))
                return button->clicked.Run(*button);
        }
    }
    throw std::runtime_error(Concat("The button ", name, " never came within reach."));
}

Bitmap Shoot(Studio& studio, const Screen& screen) {
    if (studio.wishes().brief) studio.PreferSize({640, 360});
    for (const std::string_view name : screen.presses) Press(studio, name);
    studio.Play(screen.seconds);
    return studio.Shoot();
}

// Sets the language and marks levels 1 to 4 as completed before loading, so the scene finds both
// already in place.
void StartGame() {
    Device::SetUserLanguage(Language::English);
    for (int level = 1; level <= kCompletedLevels; ++level)
        Preferences::WriteInt(Pref::LevelCompleted(level), 1);
    Scenes::Load(0);
}

/// Their buttons are shown only once the store's addresses are set.
Bitmap ShootQuestion(Studio& studio, void (ButtonScript::*open)()) {
    StartGame();
    // ButtonScript::Instance is used right after this wait, so the scene must have set it by then.
    studio.Play(kSecondsToMainMenu);
    (*ButtonScript::Instance.*open)();
    // An empty Screen means no presses and the default 1.2 seconds; Shoot does not read the name.
    return Shoot(studio, {});
}

// Builds the level menu on the plain set instead of loading a scene, then presses Pause in it.
Bitmap ShootPause(Studio& studio) {
    studio.BuildSet();
    studio.Look({0, 2, -6}, {}, 60);
    Assemble([] { BuildLevelMenu({}); });
    return Shoot(studio, {"", {"Pause"}});
}

Bitmap ShootCards(Studio& /*studio*/) {
    std::vector<Bitmap> pictures;
    pictures.reserve(kCardCount);
    for (int card = 0; card < kCardCount; ++card)
        pictures.push_back(ChapterPicture(card)->draw(kChapterPictureSize * 0.6f));
    return Sheet(pictures, 4);
}

const Topic kMenus([](Catalogue& catalogue) {
    for (const Screen& screen : kScreens) {
        catalogue.Add(Concat("menu/", screen.name), [&screen](Studio& studio) {
            StartGame();
            return Shoot(studio, screen);
        });
    }
    catalogue.Add("menu/rate",
                  [](Studio& studio) { return ShootQuestion(studio, &ButtonScript::RateUsMenu); });
    catalogue.Add("menu/store",
                  [](Studio& studio) { return ShootQuestion(studio, &ButtonScript::VisitStorePanel); });
    catalogue.Add("menu/pause", ShootPause);
    // Bypasses StartGame, so it writes no completed levels and the scene loads with French as the
    // device's language.
    catalogue.Add("menu/first-language", [](Studio& studio) {
        Device::SetUserLanguage(Language::French);
        Scenes::Load(0);
        return Shoot(studio, {});
    });
    catalogue.Add("chapter-cards", ShootCards);
});

}  // namespace
}  // namespace bw::gallery
