/*
 * Times the reload by the gauge's own fill and switches between the driving and the gunsight's
 * view. While `coolingdown` is set the gauge fills; once full it clears that flag, and the next
 * frame empties it and replays the animation. The fire button needs a fill of exactly 0, so the
 * frame in between still refuses a shot.
 */
#include "game/vehicles/tanks/tank_hud.h"

#include "engine/animation/animation_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/common/show.h"
#include "game/vehicles/tanks/cannon.h"

namespace bw {

void CooldownImage::OnStart() {
    Instance = this;
    cooldownimage = Get<Image>();
}

void CooldownImage::OnFrame() {
    if (FireScript::Instance->coolingdown) {
        FillImage();
        // Remembers the reload, so that the gauge is emptied once after it and not on each idle
        // frame.
        OnlyOnce = true;
    } else if (std::exchange(OnlyOnce, false)) {
        ZeroImageFill();
        object().GetUpward<AnimationController>()->Replay("Scaling");
    }
}

void CooldownImage::FillImage() {
    // At a speed of 0.5 the reload takes 2 seconds.
    cooldownimage->SetFill(cooldownimage->fill() + speed * Clock::FrameTime());
    if (cooldownimage->fill() >= 1) FireScript::Instance->coolingdown = false;
}

void CooldownImage::ZeroImageFill() {
    cooldownimage->SetFill(0);
}

void TankButtonHandler::OnStart() {
    Instance = this;
    // AimButton overwrites the field of view, so the normal one is kept here to be put back.
    aimButtoninfo.DefaultFOV = aimButtoninfo.CameraObj->Get<Camera>()->fieldOfView;
}

void TankButtonHandler::FireButton() {
    if (CooldownImage::Instance->cooldownimage->fill() == 0) FireScript::Instance->Fire = true;
}

void TankButtonHandler::AimButton() {
    AimButtonInfo& info = aimButtoninfo;
    info.Aim = !info.Aim;
    info.AimImage->SetActive(info.Aim);
    Camera& camera = *info.CameraObj->Get<Camera>();
    camera.fieldOfView = info.Aim ? info.AimFOV : info.DefaultFOV;
    camera.layers = info.Aim ? AimLayer : DefaultLayer;
    info.Cursor->SetActive(!info.Aim);
    info.Aim ? AimActive() : AimDeactive();
}

void TankButtonHandler::AimActive() {
    Show(AimActiveAndDeactiveObjs, false);
}

void TankButtonHandler::AimDeactive() {
    Show(AimActiveAndDeactiveObjs, true);
}

}  // namespace bw
