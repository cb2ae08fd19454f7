#include "game/fpskit/weapons/ammo_text.h"

#include "engine/ui/label.h"

namespace bw {

void AmmoText::OnFrame() {
    if (ammoGui == oldAmmo && ammoGui2 == oldAmmo2) return;
    oldAmmo = ammoGui;
    oldAmmo2 = ammoGui2;
    Label& label = *Get<Label>();
    label.color = textColor;
    label.SetText("Ammo : " + (showMags ? std::to_string(ammoGui) + " / " : "") + std::to_string(ammoGui2));
}

}  // namespace bw
