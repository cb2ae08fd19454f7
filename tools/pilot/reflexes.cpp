/*
 * Passes turn speed, aim point and trigger through unchanged until BecomeNewcomer, then holds each
 * to a person's limits. One shared instance keeps the state between frames: Settle measures the
 * mark's speed since its last call, and MayFire times bursts and pauses. Both store moments of the
 * scene's clock, so Forget has to run when a new clock begins.
 */
#include "pilot/reflexes.h"

#include "engine/scene/clock.h"
#include "pilot/newcomer/limits.h"

namespace bw {
namespace {

using namespace NewcomerLimits;

}  // namespace

Reflexes& Reflexes::Current() {
    static Reflexes reflexes;
    return reflexes;
}

void Reflexes::BecomeNewcomer(std::uint64_t seed) {
    Reflexes& reflexes = Current();
    reflexes = Reflexes();
    reflexes.person_ = true;
    reflexes.rng_ = Rng(seed);
}

float Reflexes::FastestTurn(float skill) const {
    return person_ ? std::min(skill, kFastestTurn) : skill;
}

Vec3 Reflexes::Settle(const Object& mark, Vec3 point, Vec3 eye) {
    if (!person_) return point;
    const float now = Clock::Now();
    if (mark_.get() != &mark) {
        mark_ = mark;
        velocity_ = Vec3{0};
        // Minus infinity makes the check below pass, so a new mark gets a fresh miss at once.
        missDrawnAt_ = -kInfinity;
    } else if (now > markSeenAt_) {
        // Two metres in half a second give 4 m/s; a second call at the same moment keeps the old
        // velocity, as the time between would be zero.
        velocity_ = (mark.position() - markWas_) / (now - markSeenAt_);
    }
    markWas_ = mark.position();
    markSeenAt_ = now;
    if (now - missDrawnAt_ >= kAimSettleSeconds) {
        missDrawnAt_ = now;
        const float angle = rng_.Float(0, 360);
        // At least the least error, now and then up to half as much again.
        miss_ = Vec2{std::cos(Radians(angle)), std::sin(Radians(angle))} * rng_.Float(1, 1.5f);
    }
    // It trails a moving mark and leads none.
    const Vec3 trailed = point - velocity_ * kAimTrailSeconds;
    const Vec3 way = Normalized(trailed - eye);
    const Vec3 across = Normalized(Cross(kUp, way));
    const Vec3 up = Cross(way, across);
    // The error is an angle, so twice the distance doubles the miss.
    const float reach = Distance(trailed, eye) * std::tan(Radians(kLeastAimError));
    return trailed + (across * miss_.x + up * miss_.y) * reach;
}

void Reflexes::Forget() {
    mark_ = nullptr;
    velocity_ = Vec3{0};
    missDrawnAt_ = -kInfinity;
    burstSince_ = -kInfinity;
    burstEndedAt_ = -kInfinity;
    firing_ = false;
}

bool Reflexes::MayFire(bool wants) {
    if (!person_) return wants;
    const float now = Clock::Now();
    // Letting go ends a burst too, so the pause follows even a short one.
    if (firing_ && (!wants || now - burstSince_ > kLongestBurst)) {
        firing_ = false;
        burstEndedAt_ = now;
    }
    if (!wants) return false;
    if (!firing_) {
        if (now - burstEndedAt_ < kBurstPause) return false;
        firing_ = true;
        burstSince_ = now;
    }
    return true;
}

}  // namespace bw
