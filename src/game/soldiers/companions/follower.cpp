/*
 * Moves a companion behind the player by means of a navigation agent. TakeAgent must run first,
 * since the other steps use the agent and default speed that it stores. A step then checks for the
 * player's death, sends the agent to the current target, and lets Follow choose speed and clip. On
 * arrival the target may switch between the player and the point behind him.
 */
#include "game/soldiers/companions/follower.h"

#include "engine/animation/clip_player.h"
#include "engine/navigation/path_agent.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/player/state_manager.h"
#include "game/soldiers/character_stats.h"

namespace bw {
namespace {

constexpr float kTurnWithin = 10;
constexpr float kFallenBehind = 7;

}  // namespace

void Follower::TakeAgent() {
    Target = Player;
    agent = Get<PathAgent>();
    DefaultSpeed = agent->speed;
    DefaultStoppingDistance = agent->stopDistance;
    agent->SetEnabled(false);
}

// Without a target this gives 0, which reads as being very near.
float Follower::ReturnDistance() const {
    return Target ? Distance(object().position(), Target->position()) : 0;
}

bool Follower::pathComplete() {
    if (!Target) return false;
    distance = ReturnDistance();
    // Nearness is measured to the agent's destination and not to Target, so HeadForTarget has to
    // set the destination before this is asked.
    const bool near = Distance(agent->destination(), object().position()) <= agent->stopDistance;
    return near && (!agent->hasPath() || agent->velocity() == Vec3{});
}

void Follower::InstantlyTurn(Vec3 destination) {
    const Vec3 way = destination - object().position();
    if (Length(way) < 0.1f) return;
    object().SetRotation(Slerp(object().rotation(), LookAlong(way), Clock::FrameTime() * AgentrotSpeed));
}

bool Follower::DieWithPlayer() {
    if (!PlayerControl::Instance || PlayerControl::Instance->Get<PlayerHealth>()->HealthBar->fill() > 0)
        return false;
    // The flag lets the death start once; later calls only report that the player is dead.
    if (std::exchange(OnlyOnceDieAnimation, false)) {
        agent->Stop();
        anim->Play("Death01");
        Schedule(&Follower::DisableObj, anim->Length("Death01"));
    }
    return true;
}

void Follower::DisableObj() {
    DestroyComponent(Get<ClipPlayer>());
    DestroyComponent(Get<CharacterStats>());
}

void Follower::HeadForTarget() {
    if (!Target) return;
    // This distance dates from the last pathComplete call, which in a hostage's step comes after
    // this one.
    if (distance < kTurnWithin) InstantlyTurn(agent->destination());
    agent->GoTo(Target->position());
}

void Follower::Follow(bool arrived) {
    if (arrived) {
        // A positive product means the companion stands on the side the player faces. If he faces
        // along z and it is 2 ahead, the product is 2, and it is sent to the point behind him.
        const bool inFront = Dot(Target->forward(), object().position() - Target->position()) > 0;
        Target = Target != PlayerBack && inFront ? PlayerBack : Player;
        FadeTo("Idled");
        TargetToPlayer = false;
        return;
    }
    const bool runs = TargetToPlayer || (StateManager::Instance && StateManager::Instance->Run);
    const float closeBy = runs ? 2 : 1;
    const float catchingUp = runs ? 6 : 4;
    // At a distance of 8 the factor is 4 when walking and 6 when running; at 5 it is 1 or 2. While
    // TargetToPlayer is set it stays 2 at whatever distance.
    agent->speed = DefaultSpeed * (distance >= kFallenBehind && !TargetToPlayer ? catchingUp : closeBy);
    FadeTo(runs ? "Run" : "Walk");
}

void Follower::FadeTo(const char* clip) {
    if (anim) anim->FadeTo(clip);
}

}  // namespace bw
