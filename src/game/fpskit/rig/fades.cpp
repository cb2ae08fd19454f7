/*
 * Runs screen fades as routines that change the alpha of the Image beside them once a frame.
 * PainFade only flashes and dies away. LevelLoadFade shows its object, runs one of two routines
 * built on Fade, and hides the object again when that is done.
 */
#include "game/fpskit/rig/fades.h"

#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/level/game_over_and_complete_handler.h"

namespace bw {
namespace {

constexpr float kPainFadeRate = 1.15f;
constexpr float kRevealDelay = 0.8f;

}  // namespace

Routine PainFade::FadeIn(Color color, float fadeLength) {
    const float strength = Saturate(color.a);
    Get<Image>()->color = color.WithAlpha(0);
    for (float elapsed = 0; elapsed < 3 * fadeLength;) {
        // Time runs 1.15 times as fast here, so a fadeLength of 1 is invisible after about 0.87 s.
        // The loop idles on at alpha 0 until three lengths have passed.
        elapsed += Clock::FrameTime() * kPainFadeRate;
        Get<Image>()->color.a = Saturate(1 - elapsed / fadeLength) * strength;
        co_await NextFrame();
    }
}

void LevelLoadFade::FadeAndLoadLevel(Color color, float fadeLength, bool fadeIn) {
    object().SetLayer(KitLayer::Overlay);
    Get<Image>()->color = color;
    object().SetActive(true);
    StartRoutine(fadeIn ? &LevelLoadFade::Reveal : &LevelLoadFade::CoverAndReload, fadeLength);
}

// Until scene time passes kRevealDelay the cover stands in the colour it was given, alpha
// included.
Routine LevelLoadFade::Reveal(float seconds) {
    while (Clock::SceneTime() <= kRevealDelay) co_await NextFrame();
    co_await Fade(1, 0, seconds);
    object().SetActive(false);
}

Routine LevelLoadFade::CoverAndReload(float seconds) {
    co_await Fade(0, 1, seconds);
    // The last step, done just before the rig fell, may have won the level while the screen went dark: a won
    // level stays won, and its panel shows.
    if (GameOverAndCompleteHandler::LevelWon()) {
        co_await Fade(1, 0, seconds);
        object().SetActive(false);
        co_return;
    }
    Scenes::Load(Scenes::CurrentName());
    co_await Wait(1);
    object().SetActive(false);
}

Routine LevelLoadFade::Fade(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Clock::FrameTime()) {
        Get<Image>()->color.a = Lerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
    // The loop stops short of the end value, so it is set exactly here. With a length of 0 the
    // loop and its division are skipped and the fade is immediate.
    Get<Image>()->color.a = to;
}

}  // namespace bw
