#include "engine/physics/wheel.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

/// After the game's steps, so that this step's torques count.
constexpr int kWheelStepOrder = 1000;
/// The share of a sideways slip that one step takes back; all of it would make the wheels fight each other.
constexpr float kSlipCorrection = 0.5f;

}  // namespace

Wheel::Wheel() {
    SetStepOrder(kWheelStepOrder);
}

void Wheel::OnStart() {
    body_ = object().GetUpward<RigidBody>();
    wheelsOfBody_ = static_cast<int>(body_->object().GetAllInTree<Wheel>().size());
}

std::optional<Hit> Wheel::FindGround() const {
    // From the top of the tyre, so that a kerb it is pressed into is still found.
    const Ray down{object().position() + object().up() * radius, -object().up()};
    for (const Hit& hit : Physics::CastRayThrough(down, travel + 2 * radius, ground, Among::Solids)) {
        if (hit.body != body_) return hit;
    }
    return std::nullopt;
}

void Wheel::OnPhysicsStep() {
    const std::optional<Hit> hit = FindGround();
    contact_ = hit ? std::optional(hit->point) : std::nullopt;
    drop_ = hit ? Clamp(hit->distance - 2 * radius, 0, travel) : travel;
    if (!hit) {
        if (brakeTorque > 0) rpm_ = 0;
        return;
    }

    const float carriedMass = body_->mass() / static_cast<float>(wheelsOfBody_);
    const float stiffness = carriedMass * -Physics::kGravity.y / (travel * sag);
    const float squeeze = travel + 2 * radius - hit->distance;
    const float rising = Dot(body_->VelocityAt(object().position()), hit->normal);
    const float load =
        std::max(0.0f, stiffness * squeeze - 2 * damping * std::sqrt(stiffness * carriedMass) * rising);
    body_->PushAt(hit->normal * load, object().position());
    Grip(*hit, load, carriedMass);
}

void Wheel::Grip(const Hit& hit, float load, float carriedMass) {
    const Vec3 ahead =
        Normalized(Across(object().rotation() * FromEuler(0, steerAngle, 0) * kForward, hit.normal));
    const Vec3 side = Cross(hit.normal, ahead);
    // At the height of the centre of mass, so that no turn or stop can tip the vehicle over.
    const Vec3 point = hit.point + Along(body_->massCenter() - hit.point, hit.normal);
    const Vec3 velocity = body_->VelocityAt(point);
    const float toStop = -carriedMass / Clock::PhysicsStep();  // Newtons for each metre a second.
    const Vec3 downhill = hit.normal * load + Physics::kGravity * carriedMass;

    const float drive = motorTorque / radius;
    const float holding = toStop * Dot(velocity, ahead) - Dot(Flat(downhill), ahead) - drive;
    const float along = drive + Clamp(holding, -brakeTorque / radius, brakeTorque / radius);
    const float across = toStop * Dot(velocity, side) * kSlipCorrection - Dot(Flat(downhill), side);
    body_->PushAt(ahead * Clamp(along, -load * forwardGrip, load * forwardGrip) +
                      side * Clamp(across, -load * sideGrip, load * sideGrip),
                  point);
    rpm_ = Dot(velocity, ahead) / (2 * kPi * radius) * 60;
}

}  // namespace bw
