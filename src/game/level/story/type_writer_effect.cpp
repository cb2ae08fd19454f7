/*
 * Reveals a text in a label by a growing count of characters, with an optional looping path from
 * start to end sound. ShowText stores the text and target, switches the sound on and starts Type,
 * which offers the Next button and silences the sound once the whole text stands.
 */
#include "game/level/story/type_writer_effect.h"

#include "engine/audio/sound_source.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "game/level/story/dialogue_handling.h"

namespace bw {

void TypeWriterEffect::OnStart() {
    if (VideoCutscene) ShowText(Get<Label>()->text(), Text);
}

void TypeWriterEffect::ShowText(std::string text, Ref<Label> textField) {
    Text = textField;
    // The running routine reads fullText at every step, so it has to end before the text is
    // replaced.
    StopRoutines();
    fullText = std::move(text);
    currentText.clear();
    if (const Ref<SoundSource> sound = Get<SoundSource>()) {
        sound->playOnEnable = true;
        sound->SetEnabled(true);
    }
    if (Text->object().activeInScene()) StartRoutine(&TypeWriterEffect::Type);
}

Routine TypeWriterEffect::Type() {
    // Counts from 0 up to and including the length: 10 characters at a delay of 0.1 make 11 waits,
    // 1.1 seconds in all.
    for (int shown = 0, length = Utf8::Length(fullText); shown <= length; ++shown) {
        currentText = Utf8::First(fullText, shown);
        Text->Reveal(fullText, shown);
        co_await Wait(delay);
    }
    if (const Ref<DialogueHandling> dialogue = Get<DialogueHandling>()) dialogue->OfferNext();
    if (const Ref<SoundSource> sound = Get<SoundSource>()) sound->SetEnabled(false);
}

}  // namespace bw
