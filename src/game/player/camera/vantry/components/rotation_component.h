#pragma once

#include <optional>

#include "game/player/camera/vantry/camera_component.h"

namespace bw {

namespace Vantry::Cameras::Components {
namespace Events {

class DegreesListener {
public:
    virtual ~DegreesListener() = default;
    virtual void DegreesRotated(float degrees) = 0;
};
class HorizontalDegreesListener : public DegreesListener {};
class VerticalDegreesListener : public DegreesListener {};

}  // namespace Events

struct RotationFields {
    /// In degrees from the orientation that the camera began with.
    struct RotationLimits {
        bool EnableVerticalLimits = true;
        float VerticalUp = 90, VerticalDown = -90;
        bool EnableHorizontalLimits = false;
        float HorizontalLeft = 90, HorizontalRight = -90;
    };
    struct DegreesEvent {
        bool Enabled = false;
        float DegreesTrigger = 90;
        bool ResetTotalAfterEachEvent = false;
        std::vector<Events::DegreesListener*> RotationEventListeners;
    };
    /// Swings the camera round behind an object that moves.
    struct SmartFollowSettings {
        Ref<Object> SmartFollowOrientationTransform;
        bool Enabled = true;
        bool AutoActivate = true;
        bool OnlyUpdateWhileMoving = false;
        float OnlyUpdateWhileMovingTolerance = 0.01f;
        bool DontUpdateIfMouseLocked = true;
        float OrientateDegreesPerSecond = 80;
        float OrientateDegreesSpeedUpAngle = 45;
        float OrientateDegreesSpeedUpRate = 0.5f;
        float DistanceActivation = 0.2f;
    };
    struct AutoRotationSettings {
        bool Enabled = true;
        bool DisableExternalRotationWhileAutoRotating = true;
        bool AllowOverrides = false;
        SmartFollowSettings SmartFollow;
    };

    static constexpr std::string_view kName = "RotationComponent";
    bool Enabled = true;
    RotationLimits Limits;
    DegreesEvent HorizontalDegreesEvent, VerticalDegreesEvent;
    AutoRotationSettings AutoRotation;
};

/// Turns the camera about world up and about its own right. Positive vertical degrees look down.
class RotationComponent final : public ComponentWith<RotationFields> {
public:
    /// Degrees turned so far (horizontal, vertical), which the limits are held against.
    Vec2 limitTotals;

    void Initialize(CameraController& cameraController) override;

    // A turn from outside cancels smart follow.
    void RotateHorizontally(float degrees) { Rotate(degrees, 0); }
    void RotateVertically(float degrees) { Rotate(0, degrees); }
    void Rotate(float horizontal, float vertical);
    void SetRotation(float horizontal, float vertical, bool trackRotation);
    void SetRotation(Quat rotation, bool trackRotation);

    /// With one transformer, it serves both axes.
    void AutoRotateBy(float horizontal, float vertical, float time, const Transformer& horizontalShape = {},
                      const Transformer& verticalShape = {});
    void AutoRotateTo(std::optional<float> horizontal, std::optional<float> vertical, float time,
                      const Transformer& horizontalShape = {}, const Transformer& verticalShape = {});
    void UpdateAutoRotate();
    void UpdateSmartFollow();

    void CheckRotationDegreesEvents();
    /// A listener must be unregistered before it goes.
    void RegisterListener(Events::HorizontalDegreesListener& listener);
    void RegisterListener(Events::VerticalDegreesListener& listener);
    void UnregisterListener(Events::DegreesListener& listener);
    void ClearHorizontalListeners() { HorizontalDegreesEvent.RotationEventListeners.clear(); }
    void ClearVerticalListeners() { VerticalDegreesEvent.RotationEventListeners.clear(); }

private:
    bool locked() const;
    void Turn(Vec2 degrees);
    void TurnWithEvents(Vec2 degrees, bool trackRotation);
    void SwingBehind(const Object& followed);

    Vec2 eventTotals_;
    float autoRemaining_ = 0;
    float autoTime_ = 0;
    Vec2 autoDegrees_;
    std::array<Transformer, 2> autoShapes_;
    Vec3 lastFollowed_;
    bool following_ = false;
};

}  // namespace Vantry::Cameras::Components

}  // namespace bw
