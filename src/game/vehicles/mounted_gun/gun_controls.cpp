/*
 * Moves the overheat gauge down or up by one frame's share of `speed`: at 0.5 a second, a frame of
 * 0.02 s changes the fill by 0.01.
 */
#include "game/vehicles/mounted_gun/gun_controls.h"

#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/vehicles/mounted_gun/gun_controls.h"

namespace bw {

void CoolDownImageMachineGun::OnStart() {
    Instance = this;
    cooldownimage = Get<Image>();
}

void CoolDownImageMachineGun::UnFillImage() {
    cooldownimage->SetFill(cooldownimage->fill() - speed * Clock::FrameTime());
}

void CoolDownImageMachineGun::FillImage() {
    cooldownimage->SetFill(cooldownimage->fill() + speed * Clock::FrameTime());
}

}  // namespace bw
