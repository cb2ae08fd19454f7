#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

class Image;

/// One stroke of the aiming mark.
struct CrosshairPart {
    Ref<Image> image;
    Vec2 up;  ///< The way it moves out from the centre.
};

/// The aiming mark. Its strokes stand `currentSpread` canvas units from the centre.
class Crosshair final : public Component {
public:
    /// The object of the crosshair that started last.
    static inline Ref<Object> ThisRef;

    std::vector<CrosshairPart> parts;
    float defaultSpread = 15;
    float wiggleSpread = 50;
    float wiggleSpreadMaxTimer = 60;
    float spreadSpeed = 0.2f;    ///< Seconds of a whole easing.
    float rotationSpeed = 0.5f;  ///< Turns a second.
    float rotationSpread = 0;
    bool allowSpread = true;
    bool allowRotating = true;
    bool spreadWhileRotating = false;
    float currentSpread = 0;

    void ChangeCursorSpread(float value);
    void WiggleCrosshair();
    void rotateCursor(float seconds);
    void ApplySpread();

    static float AccelDecelInterpolation(float start, float end, float t);
    static void DisableCursorImage() { SwitchImages(false); }
    static void EnableCursorImage() { SwitchImages(true); }

private:
    void OnStart() override;
    void OnFrame() override;

    static void SwitchImages(bool enabled);
    void EaseSpread();
    void FinishEasing();
    void Rotate();

    float targetSpread = 0;
    float spreadT = 0;
    Quat defaultRotation;
    bool isSpreadWorking = true;
    float rotationTimer = 0;
    bool isRotating = false;
    bool wiggle = false;
    float wiggleTimer = 0;
};

/// Shows one of several crosshairs.
class CrosshairManager final : public Component {
public:
    static inline Ref<CrosshairManager> instace;

    int index = 0;  ///< The one shown at the start.
    std::vector<Ref<Crosshair>> crosshairs;
    Ref<Crosshair> activeCrosshair;
    Ref<Object> PickUpWeaponButton;

    static Ref<CrosshairManager> GetInstance() { return instace; }
    // These only choose; nothing is shown or hidden.
    void DefineCrosshairByIndex(int findIndex) { activeCrosshair = crosshairs.at(findIndex); }
    void DefineCrosshairByName(const std::string& name);

private:
    void OnCreate() override { instace = this; }
    void OnStart() override;
};

}  // namespace bw
