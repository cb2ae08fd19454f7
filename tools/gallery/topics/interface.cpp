// The interface kit: icons, widgets, touch controls and the scripts.
#include "content/interface/hud_widgets.h"
#include "content/interface/painter.h"
#include "content/interface/skins.h"
#include "engine/input/input.h"
#include "engine/text/arabic.h"
#include "gallery/catalogue.h"

namespace bw::gallery {
namespace {

using namespace Widgets;

Object& MakeSheet() {
    Object& canvas = MakeCanvas("Sheet");
    AddImage(canvas, "Ground", Spot::Fill(), nullptr, Color::Hex(0x55604f));
    return canvas;
}

/// One cell of a grid that fills its parent, counted in rows from the top left.
Spot Cell(int index, IVec2 grid, Vec2 margin) {
    // Spans are measured from the bottom, so the row is flipped. In a grid of {2, 3}, index 1
    // becomes corner (1, 2), the top right, and index 4 becomes (0, 0), the bottom left. An index
    // beyond the grid gets a negative row and falls below the parent.
    const Vec2 corner{index % grid.x, grid.y - 1 - index / grid.x};
    return Spot::Span(corner / Vec2(grid), (corner + 1.0f) / Vec2(grid), margin);
}

// The caller's function chooses the look of the icons, so one grid serves both the markers and the
// button faces.
void BuildIcons(SpritePtr (*spriteOf)(Icon)) {
    Object& sheet = MakeSheet();
    // The grid has room for 66 icons. Index 66 would land in row -1, off the sheet, so the grid
    // has to grow along with Icon.
    for (int i = 0; i < static_cast<int>(Icon::Count); ++i) {
        AddImage(sheet, "Icon", Cell(i, {11, 6}, {8, 8}), spriteOf(static_cast<Icon>(i))).keepsAspect = true;
    }
}

void BuildScripts() {
    // Each sample tries something different: Turkish needs Latin letters beyond the English ones,
    // Chinese and Japanese have no spaces at which to break a line, and Arabic runs from right to
    // left with a digit and a Latin word inside. The Arabic strings go through PrepareArabic
    // before any label sees them.
    const std::pair<std::string, std::string> samples[] = {
        {"Mission 12: The Harbour",
         "Sergeant, the enemy holds the quay. Take out 3 gun crews, free the hostages and signal the fleet "
         "before dawn."},
        {"Задание 12: Гавань",
         "Сержант, враг удерживает причал. Уничтожьте 3 расчёта, освободите заложников и подайте сигнал "
         "флоту до рассвета."},
        {"Görev 12: İskele Savaşı",
         "Çavuş, düşman rıhtımı tutuyor. 3 top ekibini yok et, rehineleri kurtar ve gün doğmadan filoya "
         "işaret ver."},
        {"任务 12：港口", "中士，敌人控制着码头。消灭 3 个炮组，解救人质，并在黎明之前向舰队发出信号。"},
        {"ミッション 12：港",
         "軍曹、敵が埠頭を押さえている。3つの砲兵チームを倒し、人質を解放して、夜明け前に艦隊へ合図を送れ。"},
        {PrepareArabic("المهمة 12: الميناء"),
         PrepareArabic("أيها الرقيب، العَدُوّ يسيطر على الرصيف. دمّر 3 مدافع (Flak) وحرّر الرهائن وأرسل إشارة إلى "
                       "الأسطول قبل الفجر.")},
    };
    Object& sheet = MakeSheet();
    int index = 0;
    for (const auto& [title, paragraph] : samples) {
        // Six samples fill the six cells exactly; a seventh needs a larger grid.
        Object& panel = AddPanel(sheet, "Panel", Cell(index++, {2, 3}, {12, 10}));
        AddTitle(panel, "Title", Spot::Span({0, 0.66f}, {1, 0.96f}, {26, 0}), title, 36).color = Theme::kGold;
        AddLabel(panel, "Text", Spot::Span({0, 0.08f}, {1, 0.66f}, {26, 0}), paragraph, Theme::kTextSize,
                 Label::Align::Start);
    }
}

void BuildWidgets() {
    Object& panel = AddPanel(MakeSheet(), "Panel", Spot::At(Anchor::kCenter, {}, {860, 620}));
    AddTitle(panel, "Title", Spot::Inside(Anchor::kTop, {0, -24}, {600, 64}), "SETTINGS");
    AddIconButton(panel, "Back", Spot::Inside(Anchor::kTopLeft, {28, -26}, {60, 60}), Icon::Back);
    AddIconButton(panel, "Quit", Spot::Inside(Anchor::kTopRight, {-28, -26}, {60, 60}), Icon::Quit,
                  Theme::kBrick);

    // Makes a row with its icon and name, and returns its area for the caller to put a control at
    // the right end. Rows are 60 high and 68 apart, which leaves a gap of 8; row 2 is offset by
    // -256. The return type is spelled out because a deduced one would be a copy of the Object,
    // not a reference.
    const auto row = [&](int index, Icon icon, const char* text) -> Object& {
        const Vec2 offset{0, -120 - 68 * index};
        Object& area = AddArea(panel, text, Spot::Inside(Anchor::kTop, offset, {740, 60}));
        AddIcon(area, "Icon", Spot::Inside(Anchor::kLeft, {}, {36, 36}), icon, Theme::kKhaki);
        AddLabel(area, "Name", Spot::Inside(Anchor::kLeft, {56, 0}, {300, 56}), text, Theme::kTextSize,
                 Label::Align::Left);
        return area;
    };
    const auto right = [](Vec2 size) { return Spot::Inside(Anchor::kRight, {}, size); };
    AddToggle(row(0, Icon::Sound, "Sound"), "Toggle", right({48, 48}), true);
    AddToggle(row(1, Icon::Music, "Music"), "Toggle", right({48, 48}), false);
    AddSlider(row(2, Icon::Scope, "Aim sensitivity"), "Slider", right({340, 48}), 0, 1, 0.6f);
    AddBar(row(3, Icon::Health, "Health"), "Bar", right({340, 24})).SetFill(0.7f);

    // `x` is a column, -1, 0 or 1. Buttons 232 wide and 254 apart leave gaps of 22, and three of
    // them span 740, the same width as the rows above.
    const auto slot = [](float x, float y) { return Spot::Inside(Anchor::kBottom, {x * 254, y}, {232, 66}); };
    Button& chosen = AddTextButton(panel, "Chosen", slot(-1, 130), "EASY");
    AddImage(chosen.object(), "Frame", Spot::Fill(), Skin::Frame(), Theme::kGold);
    // A long word shows how the caption copes with the width of the button.
    AddTextButton(panel, "Long", slot(0, 130), "SCHWIERIGKEITSGRAD");
    AddTextButton(panel, "Locked", slot(1, 130), "LOCKED").usable = false;
    AddTextButton(panel, "Leave", slot(-1, 44), "MAIN MENU", Theme::kBrick);
    AddTextButton(panel, "Cyrillic", slot(0, 44), "ЗАНОВО");
    AddTextButton(panel, "Resume", slot(1, 44), "RESUME", Theme::kOlive);
}

void AddMinimaps(Object& canvas) {
    // The picture has 256 by 256 pixels but is drawn in coordinates from 0 to 100, which the paths
    // below use.
    Painter ground({256, 256}, {100, 100});
    ground.Fill(Path::Box({}, {100, 100}), Theme::kOlive.Shaded(0.7f));
    ground.Stroke(Path("M50 0 50 100 M0 35 100 35"), 9, Theme::kKhaki.Shaded(0.7f));
    ground.Fill(Path::Box({60, 45}, {14, 10}) + Path::Box({25, 12}, {15, 14}), Theme::kBrick.Shaded(0.8f));
    MapView& map = AddMap(canvas, "Map", Spot::Inside(Anchor::kTopLeft, {18, -18}, {190, 190}));
    map.picture = std::make_shared<const Texture>(Texture{ground.ToBitmap()});
    // The world area that the picture covers. Its 70 units stand for the painter's 100, so the
    // roads, 9 wide when drawn, are 6.3 wide in the world.
    map.pictureArea = {{-35, -35}, {35, 35}};

    // One objective lies within the picture's area, and the other, at x = -70, is well past its
    // edge at -35, so that both cases are tried.
    for (const Vec3& place : {Vec3{14, 0, 26}, Vec3{-70, 0, 10}}) {
        Object& objective = Object::Make("Objective");
        objective.SetPosition(place);
        MarkOnMap(objective, Icon::Star, Theme::kGold, 22);
        MarkOnRadar(objective, Icon::Diamond, Theme::kGold);
    }
    Object& enemy = Object::Make("Enemy");
    enemy.SetPosition({-8, 0, 18});
    MarkOnMap(enemy, Icon::Dot, Theme::kHostile, 13);
}

Bitmap ShootControls(Studio& studio) {
    studio.BuildSet();
    studio.Look({0, 1.8f, 0}, {3, 1.2f, 10}, 60);
    // There is no player with a camera here, so the studio's own takes the main camera's tag for
    // whatever looks it up.
    studio.camera().object().SetTag(kMainCameraTag);
    Object& canvas = MakeCanvas("Controls");
    AddLookPad(canvas, "Look");
    AddRadar(canvas, "Radar");
    AddMinimaps(canvas);
    AddJoystick(canvas, "Stick", Spot::Inside(Anchor::kBottomLeft, {50, 40}, {220, 220}));
    AddBar(canvas, "Health", Spot::Inside(Anchor::kTopLeft, {230, -30}, {240, 22})).SetFill(0.8f);
    AddImage(canvas, "Banner", Spot::Inside(Anchor::kTop, {0, -80}, {640, 48}), Skin::Banner(),
             Theme::kNight.WithAlpha(0.55f));
    AddHudLabel(canvas, "Objective", Spot::Inside(Anchor::kTop, {0, -80}, {420, 48}),
                "Reach the harbour  3 / 12");
    AddImage(canvas, "Crosshair", Spot::At(Anchor::kCenter, {}, {44, 44}), MarkerSprite(Icon::Crosshair));
    AddSlider(canvas, "Zoom", Spot::Inside(Anchor::kRight, {-20, 120}, {48, 200}), 0, 1, 0.3f);

    // Gives each button a key as well as its place, and returns the button so that more can be put
    // on it, as the slow-motion gauge is.
    const auto add = [&](Icon icon, Vec2 offset, float size, Key key, Color disc = Theme::kNight) -> Object& {
        Object& button =
            AddRoundButton(canvas, "Button", Spot::At(Anchor::kBottomRight, offset, Vec2{size}), icon, disc)
                .object();
        BindKey(button, key);
        return button;
    };
    add(Icon::Fire, {-170, 160}, 140, Key::MouseLeft, Theme::kBrick);
    add(Icon::DiveForward, {-62, 70}, 88, Key::Space);
    add(Icon::Reload, {-300, 80}, 80, Key::R);
    add(Icon::Knife, {-310, 200}, 80, Key::F);
    add(Icon::Run, {-60, 260}, 80, Key::LeftShift);
    Object& slow = add(Icon::SlowMotion, {-190, 300}, 80, Key::T);
    Image& gauge = AddImage(slow, "Gauge", Spot::Fill(), Skin::Ring(), Theme::kGold);
    // Moves the gauge ahead of the children that AddRoundButton has already made; it was added
    // after them.
    gauge.object().SetSiblingIndex(0);
    gauge.sweep = Image::Sweep::Clockwise;
    gauge.SetFill(0.7f);

    // Posted before the frames, because the world has to be stepped for the press to show in the
    // picture.
    Input::Post(KeyEvent{Key::W});
    studio.PlayFrames(2);
    return studio.Shoot();
}

// AddScreen takes functions that only build an interface, while Add takes those that drive the
// studio and return the picture themselves.
const Topic kInterface([](Catalogue& catalogue) {
    catalogue.AddScreen("interface/icons", [] { BuildIcons(MarkerSprite); });
    // The lambda captures nothing, so it converts to the plain function pointer that BuildIcons
    // expects.
    catalogue.AddScreen("interface/buttons", [] { BuildIcons([](Icon icon) { return ButtonFace(icon); }); });
    catalogue.AddScreen("interface/scripts", BuildScripts);
    catalogue.AddScreen("interface/widgets", BuildWidgets);
    catalogue.Add("interface/controls", ShootControls);
});

}  // namespace
}  // namespace bw::gallery
