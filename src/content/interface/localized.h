#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/level/services/localize.h"

namespace bw {

/// Makes a label follow the language. The text it was given is its key in data/localization:
///
///     Localized(Widgets::AddTitle(panel, "Title", spot, "settings"));
inline Label& Localized(Label& label) {
    label.object().Add<Localize>(label.text());
    return label;
}

/// The same for the label of a text button.
inline Button& Localized(Button& button) {
    Localized(*button.object().child(0).Get<Label>());
    return button;
}

}  // namespace bw
