/*
 * Builds small pieces of the story screens, keeping no state and returning what the caller goes on
 * to animate or drive.
 */
#include "content/story/story_widgets.h"

#include "content/sound/sound_bank.h"
#include "engine/audio/sound_source.h"
#include "game/level/story/type_writer_effect.h"

namespace bw {
namespace {

// Of the canvas's height: the lower bar spans 0 to 0.12, and the upper one 0.88 to 1.
constexpr float kBarShare = 0.12f;
constexpr float kSecondsPerCharacter = 0.03f;
constexpr float kTypingVolume = 0.25f;

}  // namespace

Field GroupAlpha() {
    // The target needs a UiGroup of its own, which is looked up afresh at each change.
    return {"alpha", [](Object& target, float alpha) { target.Get<UiGroup>()->SetAlpha(alpha); }, 1};
}

Object& AddLetterbox(Object& canvas) {
    Widgets::AddImage(canvas, "UpperBar", Spot::Span({0, 1 - kBarShare}, {1, 1}), nullptr, kBlack);
    return Widgets::AddImage(canvas, "LowerBar", Spot::Span({0, 0}, {1, kBarShare}), nullptr, kBlack)
        .object();
}

TypeWriterEffect& AddTypewriter(Object& owner) {
    auto& sound = owner.Add<SoundSource>();
    sound.clip = Sounds::Get(Sfx::Typewriter);
    sound.loops = true;
    sound.volume = kTypingVolume;
    sound.SetEnabled(false);
    auto& typewriter = owner.Add<TypeWriterEffect>();
    typewriter.delay = kSecondsPerCharacter;
    return typewriter;
}

}  // namespace bw
