/*
 * Carries out what a soldier's record asks for. Init finds the components and sets up the agent,
 * and must come before Tick has any effect. Each Tick settles movement first, then speed, aim,
 * forward motion and stance, so the later steps see what the agent has just been told.
 */
#include "game/soldiers/unit_control.h"

#include "engine/navigation/path_agent.h"
#include "engine/scene/clock.h"
#include "game/common/adopt_skeleton.h"
#include "game/common/layers.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/player_or_gunner.h"
#include "game/soldiers/senses/enemy_sight_sphere.h"

namespace bw {
namespace {

constexpr float kAgentStopMargin = 0.1f;  ///< The agent goes a little farther, so the order surely ends.
constexpr float kAgentTurnSpeed = 500;
constexpr float kCatchUpDistance = 10;
constexpr float kCatchUpFactor = 2;
constexpr float kWalkForward = 0.5f;
constexpr float kForwardDampSeconds = 0.1f;
constexpr float kStanceRate = 3;

}  // namespace

void UnitControl::Init() {
    anim = Get<AnimationController>();
    SetupAnimator();
    agent = Get<PathAgent>();
    charStats = Get<CharacterStats>();
    if (agent) {
        // With the default of 1 the agent heads for 0.9, inside the distance at which
        // FollowMoveOrder calls the order done.
        agent->stopDistance = stopDistance - kAgentStopMargin;
        agent->turnsObject = true;
        agent->turnSpeed = kAgentTurnSpeed;
        agent->brakes = false;
    }
    if (const Ref<EnemySightSphere> sight = object().GetInTree<EnemySightSphere>()) {
        sight->object().SetLayer(Layer::Sensor);
    }
}

void UnitControl::SetupAnimator() {
    AdoptSkeletonOfModel(*Get<AnimationController>());
}

void UnitControl::Tick() {
    if (!agent || !charStats || charStats->dead || charStats->unconsious) return;
    // Copied before the move order, which may clear the record's flag on arrival; he then still
    // counts as running for the rest of this step.
    run = charStats->run;
    moveToPosition ? FollowMoveOrder() : Hold();
    HandleSpeed();
    HandleAiming();
    HandleAnimation();
    HandleStates();
}

void UnitControl::FollowMoveOrder() {
    agent->Resume();
    agent->turnsObject = true;
    // Sent again at each step, so destPosition can be moved while the order is under way.
    agent->GoTo(destPosition);
    if (Distance(object().position(), destPosition) < stopDistance) moveToPosition = charStats->run = false;
}

void UnitControl::Hold() {
    if (agent->onMesh()) agent->Stop();
    agent->turnsObject = false;  // The brain turns him.
}

bool UnitControl::IsAlly() const {
    return charStats->enAI && charStats->enAI->PlayerSoldier;
}

void UnitControl::HandleSpeed() {
    if (!run) {
        agent->speed = crouch ? crouchSpeed : walkSpeed;
        return;
    }
    // With no player to measure from, the distance is empty and the comparison false, so an ally
    // keeps his plain running speed. At 10 or more the default 2 becomes 4.
    const bool leftBehind = IsAlly() && PlayerOrGunner::DistanceFrom(object()) >= kCatchUpDistance;
    agent->speed = leftBehind ? runSpeed * kCatchUpFactor : runSpeed;
}

void UnitControl::HandleAiming() {
    anim->Set("Aim", charStats->aim);
    // Reading the request also clears it, so one request triggers one shot.
    if (std::exchange(charStats->shooting, false)) anim->Trigger("Shoot");
}

void UnitControl::HandleAnimation() {
    // Normalizing leaves only direction: about 1 straight ahead, 0 sideways, negative backward.
    // Walking is cut to between 0 and 0.5.
    const float forward = Normalized(object().DirectionToLocal(agent->wantedVelocity())).z;
    anim->Damp("Forward", run ? forward : Clamp(forward, 0, kWalkForward), kForwardDampSeconds,
               Clock::FrameTime());
}

void UnitControl::HandleStates() {
    // Running overrides a crouch. In a step of 0.02 s the stance covers 6% of the gap, so from 0.1
    // toward 0.9 it first reaches 0.148.
    targetStance = charStats->crouch && !run ? maxStance : minStance;
    stance = Lerp(stance, targetStance, Clock::FrameTime() * kStanceRate);
    anim->Set("Stance", stance);
    anim->Set("Alert", IsAlly() || charStats->alert);
}

void HandleOffMeshLinks::OnStart() {
    agent = Get<PathAgent>();
    anim = Get<AnimationController>();
}

void HandleOffMeshLinks::OnFrame() {
    if (agent->onLink()) anim->Set("onAir", true);
}

}  // namespace bw
