/*
 * Resets a menu's shared flag and its objects on creation.
 */
#include "game/frontend/dormant/menu_buttons.h"

#include "engine/audio/sound_source.h"
#include "game/common/show.h"

namespace bw {

void MenuButtons::OnCreate() {
    NextButtonIsPressed = false;
    Show({ForTesting, Loading}, false);
    if (const Ref<Object> music = FindNamed("Music")) music->Get<SoundSource>()->Play();
    // The shared reference to this object changes only when it is marked as the pause button and
    // has a menu to hide.
    if (PauseUnpauseButton && PauseMenu) {
        PauseMenu->SetActive(false);
        PauseChangeTextureResumeButtonPressed = object();
    }
}

}  // namespace bw
