/*
 * Turns icon shapes into sprites in three styles: plain white, white with a dark edge, and a whole
 * round button. Each public function owns a static map that Kept searches first, so a sprite is
 * made once per key and stays for the life of the program. The maps have no lock, so calls must
 * not overlap between threads.
 */
#include "content/interface/icons.h"

#include <map>
#include <tuple>

#include "content/interface/icon_shapes.h"

namespace bw {
namespace {

const Vec2 kSheet{kIconSize};
const Vec2 kMiddle = kSheet / 2.0f;

Silhouette Shrunk(Icon icon, float factor) {
    return ShapeOf(icon).With([&](const Path& path) { return path.Scaled(Vec2{factor}, kMiddle); });
}

void PaintFace(Painter& painter, Icon icon, Color disc) {
    const Color top = Lerp(disc, Theme::kKhaki, 0.2f);
    painter.Fill(Path::Circle(kMiddle, 49.5f),
                 Ink::Gradient({0, 0}, top.WithAlpha(0.62f), {0, 100}, disc.WithAlpha(0.74f)));
    painter.Stroke(
        Path::Circle(kMiddle, 46.5f), 2.4f,
        Ink::Gradient({0, 0}, Theme::kPaper.WithAlpha(0.9f), {0, 100}, Theme::kKhaki.WithAlpha(0.65f)));
    // At 0.64 the icon's square spans 18 to 82, inside the rim. The shadow goes on first, so that
    // the icon covers all but its lower edge.
    const Silhouette shape = Shrunk(icon, 0.64f);
    painter.Fill(shape.With([](const Path& path) { return path.Moved({0, 1.8f}); }), kBlack.WithAlpha(0.45f));
    painter.Fill(shape, Theme::kPaper);
}

// The lookup creates an empty slot for a new key, which is then filled through the reference. The
// paint function runs after this call has returned, so it must capture by value.
template <class Key>
SpritePtr Kept(std::map<Key, SpritePtr>& kept, const Key& key, const std::function<void(Painter&)>& paint) {
    SpritePtr& sprite = kept[key];
    if (!sprite) sprite = PaintedSprite(kSheet, paint);
    return sprite;
}

}  // namespace

SpritePtr IconSprite(Icon icon) {
    static std::map<Icon, SpritePtr> kept;
    return Kept(kept, icon, [icon](Painter& painter) { painter.Fill(ShapeOf(icon), kWhite); });
}

SpritePtr MarkerSprite(Icon icon) {
    static std::map<Icon, SpritePtr> kept;
    return Kept(kept, icon, [icon](Painter& painter) {
        // Shrinking to 0.92 frees 4 units on each side, enough for the dark edge of 3.5.
        const Silhouette shape = Shrunk(icon, 0.92f);
        painter.Fill(shape, Theme::kNight.WithAlpha(0.8f), /*spread=*/3.5f);
        painter.Fill(shape, kWhite);
    });
}

SpritePtr ButtonFace(Icon icon, Color disc) {
    // The key leaves out alpha, so discs that differ in nothing else share one sprite.
    static std::map<std::tuple<Icon, float, float, float>, SpritePtr> kept;
    return Kept(kept, {icon, disc.r, disc.g, disc.b},
                [=](Painter& painter) { PaintFace(painter, icon, disc); });
}

}  // namespace bw
