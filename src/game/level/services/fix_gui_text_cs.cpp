/*
 * Converts once, at the start: with `ConvertNumber` the label is both source and target, and a
 * text set on it later is not converted here.
 */
#include "game/level/services/fix_gui_text_cs.h"

#include "engine/text/arabic.h"
#include "engine/ui/label.h"
#include "game/level/services/localize.h"

namespace bw {

void FixGUITextCS::OnStart() {
    if (ConvertNumber && Localize::currentLanguage != NameOf(Language::Arabic)) return;
    Label& label = *Get<Label>();
    label.SetText(PrepareArabic(ConvertNumber ? label.text() : text,
                                tashkeel ? Diacritics::Keep : Diacritics::Drop,
                                hinduNumbers ? Digits::Eastern : Digits::Western));
}

}  // namespace bw
