/*
 * Rebuilds the label only when a count differs from the one last shown. A change of showMags or
 * textColor alone waits for that, or for the component being enabled again.
 */
#include "game/fpskit/weapons/ammo_text.h"

#include "engine/core/strings.h"
#include "engine/ui/label.h"
#include "game/fpskit/rig/rig_texts.h"

namespace bw {

void AmmoText::OnFrame() {
    if (ammoGui == oldAmmo && ammoGui2 == oldAmmo2) return;
    oldAmmo = ammoGui;
    oldAmmo2 = ammoGui2;
    Label& label = *Get<Label>();
    label.color = textColor;
    const std::string magazine = showMags ? Concat(ammoGui, " / ") : std::string();
    label.SetText(ReadyToDraw(Concat(RigText("rigammo"), " : ", magazine, ammoGui2)));
}

}  // namespace bw
