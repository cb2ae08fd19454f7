/*
 * Turns named axes into optional channel values, merges them into the controller's raw input, and
 * derives the processed input from that. Processing disables, scales, inverts and finally smooths
 * each channel. One pointer test serves both the mouse input and the cursor lock, each with its
 * own settings.
 */
#include "game/player/camera/vantry/components/input_components.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/ui/ui.h"

namespace bw {

namespace Vantry::Cameras::Components {
namespace {

// Missing and inactive elements, and those without a screen rectangle, never count as hit.
bool MouseIsOnAny(const std::vector<Ref<Object>>& elements) {
    return std::ranges::any_of(elements, [](const Ref<Object>& element) {
        const auto area = element && element->activeInScene() ? Ui::ScreenRect(*element) : std::nullopt;
        return area && area->Contains(Input::MousePosition());
    });
}

}  // namespace

bool PointerOverGui::IsPointerOverGui() const {
    // Once the interface reports a hit, the exclusions alone decide; the rectangles below are not
    // consulted.
    if (EventSystemWhenPointerOverGuiElement && Ui::PointerOverInterface())
        return !MouseIsOnAny(ExclusionsFromEventSystem);
    const auto hasMouse = [](const Rect& area) { return area.Contains(Input::MousePosition()); };
    return std::ranges::any_of(WhenPointerOverRects, hasMouse) || MouseIsOnAny(WhenPointerOverRectTransform);
}

InputValues InputComponent::ProcessedInput() {
    // Works on a copy, so the raw input stays until someone clears or replaces it.
    InputValues values = Input;
    values.NullOutValues({!EnableHorziontal, !EnableVertical, !EnableZoomIn, !EnableZoomOut});
    // Scaling precedes smoothing, so Limitation bounds the scaled value: a raw 10 at sensitivity 6
    // is 60, and a limit of 40 cuts it to 40.
    values.MultiplyBy(Sensitivity);
    values.InvertValues(Invert);
    for (size_t i = 0; Smoothing.Enabled && i < values.kCount; ++i) {
        if (Smoothing[i].Enabled) values[i] = Smoothed(values[i], Smoothing[i], ramps_[i]);
    }
    return values;
}

std::optional<float> InputComponent::Smoothed(std::optional<float> value, const ChannelSmoothing& settings,
                                              Ramp& ramp) {
    const bool present = value && (*value != 0 || settings.Consider0AsValidInput);
    // The clock restarts only when input appears or disappears, not when its value changes.
    if (std::exchange(ramp.rising, present) != present) ramp.since = Clock::Now();
    const float t = settings.DurationIn > 0 ? (Clock::Now() - ramp.since) / settings.DurationIn : 1;
    // With a DurationIn of 0.15, a steady 6 yields 2 after 0.05 s.
    if (present) return ramp.reached = Lerp(0, Clamp(*value, -settings.Limitation, settings.Limitation), t);
    // Fades from the last value reached, then reports no input at all rather than 0.
    return t < 1 ? std::optional(Lerp(ramp.reached, 0, t)) : std::nullopt;
}

void EasyTesselInputComponent::AppendInput() {
    if (Enabled) GetCameraComponent<InputComponent>()->AppendInput(GetEasyTesselInput(), AppendOver);
}

InputValues EasyTesselInputComponent::GetEasyTesselInput() const {
    if (DisableInputWhenOver.IsPointerOverGui()) return {};
    Channels<float> axes{Input::Axis(HorizontalInputName), Input::Axis(VerticalInputName),
                         -Input::Axis(ZoomInInputName), -Input::Axis(ZoomOutInputName)};
    // One axis serves both zooms, so its sign picks the channel: a reading of 0.1 is negated to
    // -0.1, which stays in ZoomIn, while ZoomOut becomes 0 and is dropped below.
    if (ZoomInInputName == ZoomOutInputName) {
        axes.ZoomIn = std::min(axes.ZoomIn, 0.0f);
        axes.ZoomOut = std::max(axes.ZoomOut, 0.0f);
    }

    const bool held = Input::ButtonHeld(MouseInputButtonName);
    const bool turns = (held || !EnableRotationOnlyWhenMousePressed) &&
                       (Input::MouseCaptured() || !EnableRotationOnlyWhenCursorLocked);
    const Channels<bool> enabled{EnableHorizontal && turns, EnableVertical && turns, EnableZoomIn,
                                 EnableZoomOut};
    InputValues values;
    for (size_t i = 0; i < values.kCount; ++i) {
        if (enabled[i] && axes[i] != 0) values[i] = axes[i];
    }
    // Runs last, so a held button turns disabled channels into 0 as well.
    if (held && Use0NotNullWhileMouseInputDown) values.SetNullValuesToZero();
    return values;
}

void CursorComponent::SetCursorLock() {
    _cursorLocked =
        Enabled && Input::ButtonHeld(LockButtonInputName) && !DisableLockingWhenOver.IsPointerOverGui();
}

}  // namespace Vantry::Cameras::Components

}  // namespace bw
