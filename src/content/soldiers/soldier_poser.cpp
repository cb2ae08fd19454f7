/*
 * Turns a soldier's record and real movement into smooth animation parameters, and fits his trunk
 * capsule and the zones on his root to the pose that results. Each frame runs legs, arms,
 * reactions and zones in that order; the arms come before the reactions because a reload waits for
 * the readiness they have just updated. Enabling or disabling the component also switches his back
 * zone and sight sphere.
 */
#include "content/soldiers/soldier_poser.h"

#include "engine/animation/animation_controller.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

constexpr float kPaceRate = 14;
constexpr float kStancePerSecond = 2.8f;
// Going from at ease to aiming, 0 to 2, takes half a second.
constexpr float kReadinessPerSecond = 4;
constexpr float kFullTurnSpeed = 60;  ///< Degrees a second at which his feet step fully.
constexpr float kTurnDampSeconds = 0.15f;
constexpr float kFastestAimingPace = 0.5f;
/// Automatic aiming and the ally look for his body one metre above the ground.
constexpr float kLowestTrunk = 1.06f;
// Smaller changes are ignored, so the sway of the neck in a walk does not resize the collider
// every frame.
constexpr float kRefitBeyond = 0.04f;

void SetHeight(Ref<Object> zone, float height) {
    if (zone) zone->SetLocalPosition(Flat(zone->localPosition()) + kUp * height);
}

}  // namespace

void SoldierPoser::OnStart() {
    anim_ = Get<AnimationController>();
    agent_ = Get<PathAgent>();
    record_ = Get<CharacterStats>();
    lastForward_ = object().forward();
    lastHealth_ = record_->health;
    // Starts from his present state, so that a hunter or an ally does not play a startle on his
    // first frame.
    wasAlert_ = record_->alert || record_->enAI->PlayerSoldier;
    readiness_ = wasAlert_ ? 1 : 0;
}

void SoldierPoser::OnFrame() {
    // A frame time of zero must not get through, since PoseLegs divides by it.
    if (!anim_->enabled() || anim_->speed == 0 || Clock::FrameTime() == 0) return;
    PoseLegs();
    PoseArms();
    React();
    FitHitZones();
}

void SoldierPoser::PoseLegs() {
    const float elapsed = Clock::FrameTime();
    pace_ = Lerp(pace_, Length(Flat(agent_->velocity())), elapsed * kPaceRate);
    crouched_ = MoveToward(crouched_, record_->crouch && !record_->run ? 1 : 0, elapsed * kStancePerSecond);
    const float turned = Angle(std::exchange(lastForward_, object().forward()), object().forward());

    // The smoothing only creeps towards zero, so the last remainder is cut off to let him stand
    // quite still.
    anim_->Set("Pace", pace_ < 0.02f ? 0 : pace_);
    anim_->Set("Crouched", Smooth(crouched_));
    // Half a degree in a sixtieth of a second is 30 degrees a second, which gives 0.5.
    anim_->Damp("Turning", Saturate(turned / elapsed / kFullTurnSpeed), kTurnDampSeconds, elapsed);
    if (!agent_->onLink()) anim_->Set("onAir", false);
}

bool SoldierPoser::IsSheltering() const {
    return record_->hasCover && !record_->attackBehavior->startShooting;
}

void SoldierPoser::PoseArms() {
    const EnemyAI& brain = *record_->enAI;
    const bool aiming = record_->aim && brain.target && pace_ < kFastestAimingPace && !IsSheltering();
    const float goal = aiming ? 2.0f : record_->alert || brain.PlayerSoldier ? 1.0f : 0.0f;
    readiness_ = MoveToward(readiness_, goal, Clock::FrameTime() * kReadinessPerSecond);
    anim_->Set("Readiness", readiness_);
    if (record_->attackBehavior->startShooting) tracer->Face(record_->lookPosition);
}

void SoldierPoser::React() {
    const bool alert = record_->alert || record_->enAI->PlayerSoldier;
    // True for the one frame in which he turns alert. The exchange stands on the left of &&, so
    // the old value is replaced on every call.
    const bool alarmed = !std::exchange(wasAlert_, alert) && alert;
    const bool firing = record_->attackBehavior->startShooting;
    const bool burstEnded = std::exchange(wasFiring_, firing) && !firing;

    if (record_->health < std::exchange(lastHealth_, record_->health)) {
        anim_->Trigger("Flinch");
    } else if (alarmed) {
        anim_->Trigger("Startle");
    }
    // The end of a burst is remembered only while he shelters; leaving cover drops the reload. It
    // then waits for the gun to come down from 2 to 1, about a quarter of a second.
    reloadDue_ = IsSheltering() && (reloadDue_ || burstEnded);
    if (reloadDue_ && readiness_ <= 1) {
        anim_->Trigger("Reload");
        reloadDue_ = false;
    }
}

void SoldierPoser::FitHitZones() {
    const float ground = object().position().y;
    // A neck 1.45 above the ground gives a trunk of 1.45, while a crouching one at 0.9 is held at
    // 1.06.
    const float height = std::max(neck->position().y - ground + headroom, kLowestTrunk);
    if (std::abs(height - trunk->height()) < kRefitBeyond) return;
    trunk->SetHeight(height);
    trunk->SetCenter(kUp * (height / 2));
    SetHeight(lookPoint, chest->position().y - ground);
    SetHeight(back, chest->position().y - ground);
}

void SoldierPoser::SwitchSensors(bool on) {
    for (const Ref<Object>& sensor : {back, sight}) {
        // An ally has no back zone, so an empty reference is passed over.
        if (sensor) sensor->Get<Collider>()->SetEnabled(on);
    }
}

}  // namespace bw
