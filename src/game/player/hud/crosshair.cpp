/*
 * Animates a crosshair's spread and spin and picks the one in use. Requests go through
 * ChangeCursorSpread and rotateCursor, which set targets, timers and flags; OnFrame works on them
 * until they clear, and ApplySpread moves the parts. CrosshairManager hides all crosshairs at the
 * start and shows the chosen one.
 */
#include "game/player/hud/crosshair.h"

#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"

namespace bw {

void Crosshair::OnStart() {
    ThisRef = object();
    defaultRotation = object().rotation();
    // Set directly, because ChangeCursorSpread does nothing while allowSpread is off.
    currentSpread = defaultSpread;
    ChangeCursorSpread(defaultSpread);
}

void Crosshair::OnFrame() {
    if (isSpreadWorking) EaseSpread();
    if (isRotating) Rotate();
}

void Crosshair::EaseSpread() {
    spreadT += Clock::FrameTime() / spreadSpeed;
    currentSpread = AccelDecelInterpolation(currentSpread, targetSpread, spreadT);
    if (spreadT > 1) {
        FinishEasing();
    } else {
        ChangeCursorSpread(defaultSpread);  // So any other target pulls for one frame only.
    }
    ApplySpread();
}

void Crosshair::FinishEasing() {
    currentSpread = targetSpread;
    spreadT = 0;
    // A wiggle keeps the easing alive until its timer reaches wiggleSpreadMaxTimer, then aims back
    // at defaultSpread; the next finish finds no wiggle and stops.
    if (!wiggle) {
        isSpreadWorking = false;
    } else if (wiggleTimer < wiggleSpreadMaxTimer) {
        wiggleTimer += Clock::FrameTime();
    } else {
        wiggleTimer = 0;
        wiggle = false;
        targetSpread = defaultSpread;
    }
}

void Crosshair::Rotate() {
    if (rotationTimer > 0) {
        rotationTimer -= Clock::FrameTime();
        // rotationSpeed counts turns per second: at 0.5, a frame of 0.1 seconds adds 18 degrees.
        object().SetEuler(object().euler() + Vec3{0, 0, Clock::FrameTime() * 360 * rotationSpeed});
        return;
    }
    isRotating = false;
    // Restores the exact starting rotation, since the added steps rarely end on a full turn.
    object().SetRotation(defaultRotation);
    if (spreadWhileRotating) ChangeCursorSpread(defaultSpread);
}

void Crosshair::ChangeCursorSpread(float value) {
    if (!allowSpread) return;
    targetSpread = value;
    isSpreadWorking = true;
    spreadT = 0;
}

void Crosshair::WiggleCrosshair() {
    if (allowSpread) wiggle = true;
    ChangeCursorSpread(wiggleSpread);
}

void Crosshair::rotateCursor(float seconds) {
    if (!allowRotating) return;
    isRotating = true;
    rotationTimer = seconds;
    if (spreadWhileRotating) ChangeCursorSpread(rotationSpread);
}

void Crosshair::ApplySpread() {
    for (const CrosshairPart& part : parts) part.image->Get<Placement>()->offset = part.up * currentSpread;
}

float Crosshair::AccelDecelInterpolation(float start, float end, float t) {
    // The cosine turns t into a share that starts and ends gently: 0 at t = 0, 0.5 at 0.5 and 1 at
    // 1. From 10 to 30, t = 0.5 gives 20. Past 1 it would swing back, which is why FinishEasing
    // sets the target itself.
    return start + (end - start) * (std::cos((t + 1) * kPi) * 0.5f + 0.5f);
}

void Crosshair::SwitchImages(bool enabled) {
    for (const Object* child : ThisRef->children()) {
        if (const Ref<Image> image = child->Get<Image>()) image->SetEnabled(enabled);
    }
}

void CrosshairManager::OnStart() {
    for (const Ref<Crosshair>& crosshair : crosshairs) crosshair->object().SetActive(false);
    PickUpWeaponButton->SetActive(false);
    DefineCrosshairByIndex(index);
    activeCrosshair->object().SetActive(true);
}

// Changes only the reference and neither shows nor hides a crosshair. An unknown name keeps the
// current one, and the first of several equal names wins.
void CrosshairManager::DefineCrosshairByName(const std::string& name) {
    const auto found =
        std::ranges::find(crosshairs, name, [](const auto& each) { return each->object().name(); });
    if (found != crosshairs.end()) activeCrosshair = *found;
}

}  // namespace bw
