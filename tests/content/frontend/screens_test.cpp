#include <filesystem>

#include "engine/platform/display.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "game/level/services/localize.h"
#include "support/frontend_test.h"

namespace bw {
namespace {

/// What stands out on a screen that a player cannot read: text cut off, set too small or off the screen.
std::vector<std::string> Unreadable(float smallestPixels) {
    std::vector<std::string> faults;
    const Vec2 screen = Vec2(Display::Size());
    for (const Ref<Label>& label : FindAll<Label>()) {
        const Object& object = label->object();
        if (label->text().empty() || !label->enabled() || !Ui::Shown(object)) continue;
        const std::optional<Rect> rect = Ui::ScreenRect(object);
        const Vec2 size = Ui::SizeOf(object);
        if (!rect || size.x <= 0 || size.y <= 0) continue;
        const auto layout =
            LayOutText({label->text(), label->typeface, label->size, size.x, size.y, label->wraps});
        const float pixels = layout->size * rect->size().y / size.y;
        const float ems = 1 + TextLayout::kLineHeight * static_cast<float>(layout->lines.size() - 1);
        float widest = 0;
        for (const TextLayout::Line& line : layout->lines)
            widest = std::max(widest, line.width * layout->size);
        const std::string where = Concat(object.name(), " \"", label->text(), "\" (", pixels, " px)");
        if (widest > size.x * 1.01f || ems * layout->size > size.y * 1.01f)
            faults.push_back(where + " is cut off");
        if (pixels < smallestPixels) faults.push_back(where + " is too small");
        if (rect->min.x < -1 || rect->min.y < -1 || rect->max.x > screen.x + 1 || rect->max.y > screen.y + 1)
            faults.push_back(where + " is off the screen");
    }
    return faults;
}

/// On the smallest screen, at 854 x 480; larger ones draw everything larger.
constexpr float kSmallestPixels = 10;

class Screens : public FrontendTest, public testing::WithParamInterface<LanguageFacts> {
protected:
    /// A new player, each time.
    void Start(IVec2 screen) {
        Restart();
        Display::SetSize(screen);
        for (const auto& entry : std::filesystem::directory_iterator(profile.path()))
            std::filesystem::remove_all(entry);
        Boot();
        Localize::SetPlayerLanguage(GetParam().language);
        Scenes::Load(0);
    }
};

TEST_P(Screens, EveryMenuReadsInFullAtEveryScreenSize) {
    for (const IVec2& screen : {IVec2{854, 480}, IVec2{1024, 768}, IVec2{2560, 1080}, IVec2{3840, 2160}}) {
        Start(screen);
        const float smallest = kSmallestPixels * std::min(static_cast<float>(screen.x) / 854,
                                                          static_cast<float>(screen.y) / 480);
        const auto look = [&](std::string_view panel) {
            Play(1.5f);
            for (const std::string& fault : Unreadable(smallest))
                ADD_FAILURE() << screen.x << "x" << screen.y << " " << panel << ": " << fault;
        };
        look("main");
        for (const char* panel : {"Settings", "Language", "Quit"}) {
            Press({panel});
            look(panel);
            Start(screen);
        }
        for (const char* press :
             {"Play", "PlayChapter", "SelectPrimary", "SelectPistol", "SelectDifficulty"}) {
            Press({press});
            look(press);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Screens, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
