#pragma once

#include "game/player/camera/vantry/camera_component.h"
#include "game/player/camera/vantry/components/input_values.h"

namespace bw {

namespace Vantry::Cameras::Components {

/// Says whether the mouse lies over a part of the interface that the camera must leave alone.
struct PointerOverGui {
    bool EventSystemWhenPointerOverGuiElement = true;
    std::vector<Ref<Object>> ExclusionsFromEventSystem;
    std::vector<Rect> WhenPointerOverRects;  ///< In screen pixels.
    std::vector<Ref<Object>> WhenPointerOverRectTransform;

    bool IsPointerOverGui() const;
};

struct ChannelSmoothing {
    bool Enabled = false;
    bool Consider0AsValidInput = true;
    float DurationIn = 0.15f;  ///< Of the ramp up, and of the ramp down too.
    float Limitation = 40;
};

struct InputFields {
    struct AllSmoothing : Channels<ChannelSmoothing> {
        bool Enabled = false;
    };

    static constexpr std::string_view kName = "InputComponent";
    bool EnableHorziontal = true, EnableVertical = true, EnableZoomIn = true, EnableZoomOut = true;
    Channels<float> Sensitivity{6, 6, 6, 6};
    Channels<bool> Invert{.Vertical = true};
    AllSmoothing Smoothing;
};

/// Collects a frame's raw input from whoever writes it, and turns it into what the controller uses.
class InputComponent final : public ComponentWith<InputFields> {
public:
    InputValues Input;

    void ClearInput() { Input = {}; }
    void SetInput(const InputValues& values) { Input = values; }
    void AppendInput(const InputValues& values, bool over) {
        over ? Input.ApplyOver(values) : Input.ApplyUnder(values);
    }
    void AddInput(const InputValues& values) { Input.AddValues(values); }
    void MultiplyInput(const Channels<float>& factors) { Input.MultiplyBy(factors); }
    void MultiplyInputByDeltaTime() { Input.MultiplyByDeltaTime(); }
    void SetHorizontalInput(std::optional<float> value) { Input.Horizontal = value; }
    void SetVerticalInput(std::optional<float> value) { Input.Vertical = value; }
    void SetZoomInInput(std::optional<float> value) { Input.ZoomIn = value; }
    void SetZoomOutInput(std::optional<float> value) { Input.ZoomOut = value; }
    void SetNullInputValuesToZero() { Input.SetNullValuesToZero(); }

    /// Ask once a frame: it moves the smoothing on.
    InputValues ProcessedInput();

private:
    struct Ramp {
        bool rising = false;
        float since = -kInfinity;
        float reached = 0;
    };

    static std::optional<float> Smoothed(std::optional<float> value, const ChannelSmoothing& settings,
                                         Ramp& ramp);

    Channels<Ramp> ramps_;
};

struct EasyTesselInputFields {
    static constexpr std::string_view kName = "EasyTesselInputComponent";
    bool Enabled = true;
    bool AppendOver = false;
    bool Use0NotNullWhileMouseInputDown = true;
    std::string HorizontalInputName = "Mouse X", VerticalInputName = "Mouse Y";
    std::string ZoomInInputName = "Mouse ScrollWheel", ZoomOutInputName = "Mouse ScrollWheel";
    bool EnableHorizontal = true, EnableVertical = true, EnableZoomIn = true, EnableZoomOut = true;
    std::string MouseInputButtonName = "Fire1";
    bool EnableRotationOnlyWhenMousePressed = true;
    bool EnableRotationOnlyWhenCursorLocked = true;
    PointerOverGui DisableInputWhenOver;
};

/// Writes the mouse's named axes into the controller's InputComponent.
class EasyTesselInputComponent final : public ComponentWith<EasyTesselInputFields> {
public:
    void AppendInput();
    InputValues GetEasyTesselInput() const;
};

struct CursorFields {
    static constexpr std::string_view kName = "CursorComponent";
    bool Enabled = true;
    std::string LockButtonInputName = "Fire1";
    PointerOverGui DisableLockingWhenOver;
};

/// Notes whether the player asks for the mouse to be captured; it never captures it.
class CursorComponent final : public ComponentWith<CursorFields> {
public:
    bool _cursorLocked = false;

    void SetCursorLock();
};

}  // namespace Vantry::Cameras::Components

}  // namespace bw
