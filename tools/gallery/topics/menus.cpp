// Every panel of the front end, reached as a player reaches it, in three scripts.
#include "content/frontend/level_menu.h"
#include "content/frontend/pictures/chapter_pictures.h"
#include "content/interface/widgets.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "gallery/catalogue.h"
#include "game/common/preference_keys.h"
#include "game/frontend/chapters/chapters.h"

namespace bw::gallery {
namespace {

constexpr int kPatienceFrames = 600;
constexpr int kCompletedLevels = 4;

struct Screen {
    const char* name;
    std::vector<std::string_view> presses;
    float seconds = 1.2f;  ///< From the last press to the picture.
};

const Screen kScreens[] = {
    {"title", {}},
    {"main", {}, 4.5f},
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

void Press(Studio& studio, std::string_view name) {
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        studio.PlayFrames(1);
        for (const Ref<Button>& button : FindAll<Button>()) {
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

void ChooseLanguage(Language language) {
    Preferences::WriteInt(Pref::LanguageIsSet, 1);
    Preferences::WriteInt(Pref::Locale, static_cast<int>(language));
}

void AddScreens(Catalogue& catalogue, Language language) {
    const std::string folder = Concat("menu/", NameOf(language), '/');
    for (const Screen& screen : kScreens) {
        catalogue.Add(folder + screen.name, [language, &screen](Studio& studio) {
            ChooseLanguage(language);
            for (int level = 1; level <= kCompletedLevels; ++level)
                Preferences::WriteInt(Pref::LevelCompleted(level), 1);
            Scenes::Load(0);
            return Shoot(studio, screen);
        });
    }
    catalogue.Add(folder + "pause", [language](Studio& studio) {
        ChooseLanguage(language);
        studio.BuildSet();
        studio.Look({0, 2, -6}, {}, 60);
        Assemble([] { BuildLevelMenu({}); });
        return Shoot(studio, {"", {"Pause"}});
    });
}

Bitmap ShootCards(Studio& /*studio*/) {
    std::vector<Bitmap> pictures;
    for (int card = 0; card < kCardCount; ++card)
        pictures.push_back(ChapterPicture(card)->draw(kChapterPictureSize * 0.6f));
    return Sheet(pictures, 4);
}

const Topic kMenus([](Catalogue& catalogue) {
    for (const LanguageFacts& facts : kLanguages) AddScreens(catalogue, facts.language);
    catalogue.Add("menu/first-language", [](Studio& studio) {
        Device::SetUserLanguage(Language::French);
        Scenes::Load(0);
        return Shoot(studio, {});
    });
    catalogue.Add("menu/cards", ShootCards);
});

}  // namespace
}  // namespace bw::gallery
