/*
 * Each frame, slides three bars toward the figures of the entry in the shop's shared counter, and
 * does nothing when that entry has no figures here.
 */
#include "game/frontend/shop/weapon_info.h"

#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/frontend/shop/button_which_show_weapon_one_by_one.h"

namespace bw {

void WeaponInfo::OnFrame() {
    const int entry = Button_Which_Show_Weapon_OneByOne::CounterForWeapon;
    if (entry < 0 || entry >= std::ssize(weaponRanges)) return;
    const auto [first, second, third] = weaponRanges[entry];
    MoveBar(*Bar1, first);
    MoveBar(*Bar2, second);
    MoveBar(*Bar3, third);
}

// Clamping to the target ends the movement exactly on it: from 0.49 with a step of 0.02, a target
// of 0.5 gives 0.5, not 0.51.
void WeaponInfo::MoveBar(Image& bar, float target) const {
    const float step = Clock::FrameTime() / time;
    if (bar.fill() > target && !Up) {
        Down = true;
        bar.SetFill(std::max(bar.fill() - step, target));
    } else if (bar.fill() < target && !Down) {
        Up = true;
        bar.SetFill(std::min(bar.fill() + step, target));
    }
}

}  // namespace bw
