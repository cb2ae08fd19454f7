/*
 * Brings a soldier from spawning into standing watch, patrolling or following, and hands him to
 * the fight when a target turns up. SpawnNPC waits for the navigation mesh, then starts
 * StandWatch, Patrol or AttackTarget. Patrol falls back to StandWatch by starting it and
 * returning, while both await AttackTarget, so their own loop rests until the fight ends. Each
 * pass looks for a target before it moves him. Movement reads speedAmt, which must be set before
 * TravelToPoint; SetSpeed turns the speed into an animation state and a step interval, which the
 * footstep and model-yaw loops read.
 */
#include "game/fpskit/npcs/air.h"

#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/npcs/npc_attack.h"
#include "game/fpskit/npcs/npc_registry.h"
#include "game/fpskit/npcs/npc_spawner.h"
#include "game/fpskit/npcs/waypoint_group.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/player_weapons.h"

namespace bw {
namespace {

constexpr float kPatrolPause = 0.3f;
constexpr float kAgentAcceleration = 60;
constexpr float kVoiceReach = 10;
constexpr float kHuntRange = 2048;
constexpr float kStayWithinFollowerRun = 2;  ///< Seconds a follower keeps running once near.

void SetUpVoice(SoundSource& source, float volume) {
    source.volume = volume;
    source.positional = 1;
    source.pitch = 1;
    source.nearDistance = 1;
    source.farDistance = kVoiceReach;
    source.playOnEnable = false;
}

}  // namespace

void AIR::OnEnabled() {
    myTransform = object();
    upVec = kUp;
    startPosition = object().position();
    timeout = 0;
    attackedTime = -16;
    // Two clip lengths back makes jokeRunning false from the start: a 3 second joke gives -6 + 3 =
    // -3, which is already past at clock zero.
    if (jokeFx) jokePlaying = -2 * jokeFx->length();
    collisionState = false;
    // Made once and kept: a soldier enabled again keeps his two voices.
    if (!footstepsFx) footstepsFx = object().Add<SoundSource>();
    if (!vocalFx) vocalFx = object().Add<SoundSource>();
    SetUpVoice(*footstepsFx, footStepVol);
    SetUpVoice(*vocalFx, vocalVol);
    // The layers that the sight ray in CanSeeTarget tests, so an object on another layer does not
    // block his view.
    searchMask = LayerMask::Of(
        {KitLayer::Props, KitLayer::World, KitLayer::Player, KitLayer::Soldier, KitLayer::Lean});
    if (!objectWithAnims) objectWithAnims = object();
    AnimatorComponent = objectWithAnims->Get<AnimationController>();

    const Ref<CameraControl> camera = CameraControl::Main();
    playerObj = camera->playerObj;
    playerTransform = playerObj;
    PlayerWeaponsComponent = camera->weaponObj->Get<PlayerWeapons>();
    FPSWalker = playerObj->Get<FPSRigidBodyWalker>();
    NPCAttackComponent = Get<NPCAttack>();
    CharacterDamageComponent = Get<CharacterDamage>();
    colliders = object().GetAllInTree<Collider>(Hidden::Include);
    attackRangeAmt = attackRange;
    if (AnimatorComponent) AnimatorComponent->Set("AnimState", 0);
    if (!spawned) {
        // Loops left from an earlier enabling are stopped first, so that two behaviours do not
        // steer the same agent.
        StopRoutines();
        StartRoutine(&AIR::SpawnNPC);
    }
}

void AIR::OnStart() {
    NPCMgrObj = FindNamed("NPC Manager");
    NPCRegistryComponent = NPCMgrObj->Get<NPCRegistry>();
    playerObj = CameraControl::Main()->playerObj;
    // With randomSpawnChance at 0.3, a roll of 0.5 removes him and a roll of 0.2 keeps him. The
    // early return keeps a removed soldier out of the registry's list.
    if (Random().Float() > randomSpawnChance) {
        // He never was: a spawner that made him gets his place back, and a wave counts him as done.
        if (spawned && NPCSpawnerComponent) NPCSpawnerComponent->UnregisterSpawnedNPC(*this);
        Destroy(object());
        return;
    }
    NPCRegistryComponent->Npcs.push_back(*this);
}

Routine AIR::SpawnNPC() {
    co_await Wait(0.1f);
    agent = Get<PathAgent>();
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    agent->speed = runSpeed;
    agent->acceleration = kAgentAcceleration;
    // The agent gets one more frame to find the mesh. If it is still off it, the routine ends
    // before any behaviour or footstep loop has started.
    if (!agent->onMesh()) {
        co_await NextFrame();
        if (!agent->onMesh()) {
            Log::Error(
                "<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene or "
                "reposition NPC closer to navmesh.");
            co_return;
        }
    }
    spawnTime = Clock::Now();
    StartRoutine(&AIR::PlayFootSteps);
    // A separate model gets its own yaw loop. When the model is his own object, that loop would
    // overwrite the rotation set by RotateTowards.
    if (objectWithAnims != myTransform) StartRoutine(&AIR::UpdateModelYaw);

    // A hunter gets the player as his target at once, without having to see or hear him first, and
    // goes straight into AttackTarget.
    if (huntPlayer) {
        factionNum = 2;
        target = playerTransform;
        targetEyeHeight = PlayerAimHeight();
        lastVisibleTargetPosition = playerTransform->position() + playerTransform->up() * targetEyeHeight;
        attackRange = kHuntRange;
        StartRoutine(&AIR::AttackTarget);
        speedAmt = runSpeed;
        TravelToPoint(playerTransform->position());
    } else if (const Ref<Object> first =
                   waypointGroup && !standWatch ? waypointGroup->WayPoint(firstWaypoint) : nullptr) {
        curWayPoint = first;
        startPosition = first->position();
        speedAmt = runSpeed;
        TravelToPoint(startPosition);
        StartRoutine(&AIR::Patrol);
    } else {
        // Also a route without the waypoint he should begin at: he keeps his post.
        TravelToPoint(startPosition);
        StartRoutine(&AIR::StandWatch);
    }
}

void AIR::UpdateSightRange() {
    // For six seconds after a hit he looks six times as far: a range of 30 becomes 180.
    attackRangeAmt = Clock::Now() - attackedTime < 6 ? attackRange * 6 : attackRange;
}

void AIR::IgnorePlayerCapsule() {
    // Called on every watch and patrol pass, because the player or his capsule may not be there
    // yet. Once the pairs are set, collisionState ends the retries.
    if (collisionState || !playerObj || !playerObj->activeInScene() || !FPSWalker || !FPSWalker->capsule)
        return;
    for (const Ref<Collider>& collider : colliders) {
        if (collider) Physics::IgnorePair(*collider, *FPSWalker->capsule);
    }
    collisionState = true;
}

Routine AIR::StandWatch() {
    for (;;) {
        if (huntPlayer) {
            StartRoutine(&AIR::SpawnNPC);
            co_return;
        }
        UpdateSightRange();
        IgnorePlayerCapsule();
        CanSeeTarget();
        if ((target && targetVisible) || heardPlayer || heardTarget) {
            co_await AttackTarget();
        } else if (NPCRegistryComponent) {
            NPCRegistryComponent->FindClosestTarget(object(), *this, object().position(), attackRangeAmt,
                                                    factionNum);
        }
        // After a shot attacking() stays true for a while, and he holds his ground instead of
        // walking back to his post between shots.
        if (!attacking() && !KeepPostOrFollow(false)) Halt();
        co_await (animInit ? NextFrame() : Wait(kPatrolPause));
    }
}

bool AIR::KeepPostOrFollow(bool followingOnly) {
    const Vec3 here = object().position();
    // A running order outranks following, so an ordered follower goes to the ordered place first.
    if (!followingOnly && (!followPlayer || orderedMove) &&
        Distance(here, startPosition) > pickNextDestDist) {
        speedAmt = orderedMove ? runSpeed : walkSpeed;
        TravelToPoint(startPosition);
        InitializeAnim();
        return true;
    }
    if (followPlayer && !orderedMove) {
        const float away = Distance(here, playerTransform->position());
        if (away <= pickNextDestDist) return false;
        // With the default 2.5 he runs beyond 5 metres and stops within 2.5. In between he keeps
        // running until two seconds after he was last beyond 5, so he does not flicker between
        // gaits at the border.
        if (away > pickNextDestDist * 2) {
            speedAmt = runSpeed;
            lastRunTime = Clock::Now();
        } else if (Clock::Now() - lastRunTime > kStayWithinFollowerRun) {
            speedAmt = walkSpeed;
        }
        TravelToPoint(playerTransform->position());
        InitializeAnim();
        return true;
    }
    return false;
}

void AIR::Halt() {
    speedAmt = 0;
    SetSpeed(0);
    if (agent) agent->Stop();
}

Routine AIR::Patrol() {
    for (;;) {
        if (huntPlayer) {
            StartRoutine(&AIR::SpawnNPC);
            co_return;
        }
        if (!curWayPoint || !waypointGroup) {
            StartRoutine(&AIR::StandWatch);
            co_return;
        }
        const Vec3 goal = curWayPoint->position();
        const float away = Distance(goal, object().position());
        const int number = waypointGroup->IndexOf(*curWayPoint);
        const int count = static_cast<int>(waypointGroup->wayPoints.size());
        const bool arrived = away < pickNextDestDist;
        // The end of a one-way route, or a route of a single point. The point becomes his post, so
        // StandWatch holds him there instead of sending him back to where he started.
        if ((patrolOnce && number == count - 1) || count == 1) {
            if (arrived) {
                startPosition = goal;
                Halt();
                StartRoutine(&AIR::StandWatch);
                co_return;
            }
        } else if (arrived) {
            // firstWaypoint counts from 1 and number from 0, hence the minus one. A spawned
            // soldier walks his route from here on, even if he ran to its first point.
            if (spawned && number == firstWaypoint - 1) walkOnPatrol = true;
            curWayPoint =
                waypointGroup->wayPoints.at(static_cast<size_t>(PickNextWaypoint(curWayPoint, number)));
        }

        UpdateSightRange();
        IgnorePlayerCapsule();
        CanSeeTarget();
        if ((target && targetVisible) || heardPlayer || heardTarget) {
            co_await AttackTarget();
            co_await Wait(kPatrolPause);
        } else if (NPCRegistryComponent) {
            NPCRegistryComponent->FindClosestTarget(object(), *this, object().position(), attackRangeAmt,
                                                    factionNum);
        }

        if (!attacking()) {
            // He has reached the place he was ordered to, so he gives up the route and keeps watch
            // there.
            if (orderedMove && !followPlayer &&
                Distance(object().position(), startPosition) <= pickNextDestDist) {
                Halt();
                StartRoutine(&AIR::StandWatch);
                co_return;
            }
            if (followPlayer || orderedMove) {
                if (!KeepPostOrFollow(false)) Halt();
            } else {
                speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
                TravelToPoint(goal);
            }
        }
        co_await Wait(kPatrolPause);
    }
}

// Goes back and forth along the route: with four points the order is 0, 1, 2, 3, 2, 1, 0, 1. It
// needs at least two points, as the turn at the end steps back by one; Patrol handles a single
// point before calling.
int AIR::PickNextWaypoint(Ref<Object> /*currentWaypoint*/, int curWaypointNumber) {
    const int last = waypointGroup ? static_cast<int>(waypointGroup->wayPoints.size()) - 1 : 0;
    if (!countBackwards) {
        if (curWaypointNumber < last) return curWaypointNumber + 1;
        countBackwards = true;
        return curWaypointNumber - 1;
    }
    if (curWaypointNumber > 0) return curWaypointNumber - 1;
    countBackwards = false;
    return 1;
}

void AIR::TravelToPoint(Vec3 position) {
    // No new path is taken while a shot is under way, so he does not slide off during the attack
    // animation.
    if (!attackFinished || !agent) return;
    agent->GoTo(position);
    agent->Resume();
    agent->speed = speedAmt;
    // Comes after GoTo, because SetSpeed chooses a moving gait only when the agent has a path.
    SetSpeed(speedAmt);
}

void AIR::SetSpeed(float speed) {
    const bool path = agent && agent->hasPath();
    if (speed > walkSpeed && path) {
        if (AnimatorComponent) AnimatorComponent->Set("AnimState", 2);
        stepInterval = runStepTime;
    } else if (speed > 0 && path) {
        if (AnimatorComponent) AnimatorComponent->Set("AnimState", 1);
        stepInterval = walkStepTime;
    } else {
        // Idle is set only when no shot is under way or recent, which leaves the attack pose of
        // Shoot in place. The negative interval silences the footsteps.
        if (AnimatorComponent && attackFinished && !attacking()) AnimatorComponent->Set("AnimState", 0);
        stepInterval = -1;
    }
}

bool AIR::attacking() const {
    // Shoot sets attackTime two seconds ahead when it fires. The delay before the shot is covered
    // by attackFinished instead.
    return Clock::Now() < attackTime;
}

void AIR::GoToPosition(Vec3 position, bool runToPos) {
    // The order replaces his post, and the watch or patrol loop takes him there on its next pass.
    // With runToPos false he walks, and following still comes first.
    startPosition = position;
    orderedMove = runToPos;
    cancelRotate = true;
}

void AIR::ChangeFaction(int factionChange) {
    // The old target may be a friend under the new faction, so he has to find one afresh.
    target = nullptr;
    factionNum = factionChange;
}

void AIR::InitializeAnim() {
    // The first call sets animInit, so the behaviour loop makes its next pass on the next frame
    // rather than after 0.3 seconds. The next call clears it, and animInitialized keeps it from
    // being set here again.
    if (!animInit && !animInitialized) {
        animInit = animInitialized = true;
    } else {
        animInit = false;
    }
}

Routine AIR::UpdateModelYaw() {
    for (;;) {
        const float goal = stepInterval > 0 ? movingYaw : idleYaw;
        // At most 180 degrees a second, so a quarter turn takes half a second at any frame rate.
        yawAmt = TurnToward(yawAmt, goal, 180 * Clock::FrameTime());
        objectWithAnims->SetLocalRotation(FromEuler(0, yawAmt, 0));
        co_await NextFrame();
    }
}

Routine AIR::PlayFootSteps() {
    for (;;) {
        if (!footSteps.empty() && stepInterval > 0) {
            footstepsFx->pitch = 1;
            footstepsFx->volume = footStepVol;
            footstepsFx->PlayOnce(Random().Pick(footSteps));
        }
        // While he is silent the interval is checked each frame, so the first step sounds as soon
        // as he moves. A change of gait counts from the step after the current wait.
        co_await (stepInterval > 0 ? Wait(stepInterval) : NextFrame());
    }
}

float AIR::PlayerAimHeight() const {
    // A quarter of the capsule's height above the player's position: 0.5 for a capsule of 2.
    // Without a capsule the aim falls on the position itself.
    return FPSWalker && FPSWalker->capsule ? FPSWalker->capsule->height() / 4 : 0;
}

Vec3 AIR::EyePoint() const {
    return object().position() + upVec * eyeHeight;
}

Vec3 AIR::TargetEyePoint() const {
    return target->position() + target->up() * targetEyeHeight;
}

bool AIR::TargetIsPlayer() const {
    // False while the target is the player's leaning head, so code that means the player in either
    // form also asks TargetIsLean.
    return target && target == playerTransform;
}

bool AIR::TargetIsLean() const {
    return target && FPSWalker && target == FPSWalker->leanObj;
}

bool AIR::TargetIsLiveNpc() const {
    // The answer comes from TargetAIComponent, not from the object, so that reference has to
    // belong to the current target.
    return target && TargetAIComponent && TargetAIComponent->enabled();
}

}  // namespace bw
