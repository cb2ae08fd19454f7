/*
 * Shared responses of menu buttons: a click sound and the colouring of a chosen button.
 */
#include "game/frontend/menu_feedback.h"

#include "engine/ui/label.h"
#include "game/level/services/sound_effects_helper.h"

namespace bw {
namespace {

constexpr Color kChosen{1, 0, 0, 1};

}  // namespace

void Click() {
    if (SoundEffectsHelper::Instance) SoundEffectsHelper::Instance->ButtonClickSoundEffect();
}

void MarkChoice(std::initializer_list<Ref<Object>> buttons, int chosen) {
    int index = 0;
    for (const Ref<Object>& button : buttons) {
        if (button) button->child(0).Get<Label>()->color = index == chosen ? kChosen : kWhite;
        // Unset buttons are counted too, so `chosen` refers to the place in the list. An index
        // outside it turns all labels white.
        ++index;
    }
}

}  // namespace bw
