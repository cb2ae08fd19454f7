#include "game/fpskit/rig/rig_texts.h"

#include "engine/core/strings.h"
#include "engine/platform/language.h"
#include "engine/text/arabic.h"
#include "game/level/services/localize.h"

namespace bw {

std::string RigText(std::string_view key) {
    // The range may be played before any menu has chosen the language.
    if (Localize::CurrentLanguage().empty()) Localize::LoadLanguage(NameOf(Localize::PlayerLanguage()));
    return Replaced(Localize::GetLocalizedString(key), "\\n", "\n");
}

std::string ReadyToDraw(const std::string& text) {
    return Localize::CurrentLanguage() == NameOf(Language::Arabic) ? PrepareArabic(text) : text;
}

}  // namespace bw
