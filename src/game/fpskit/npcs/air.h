#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/object.h"

namespace bw {

class AnimationController;
class CharacterDamage;
class FPSRigidBodyWalker;
class NPCAttack;
class NPCRegistry;
class NPCSpawner;
class PathAgent;
class PlayerWeapons;
class SoundSource;
class WaypointGroup;
class WeaponBehavior;

/// The brain of a soldier whom the first-person player meets: he stands watch or walks a route, hears the
/// player's gunfire, sees along a line of sight, chases over the navigation mesh, turns and shoots, and,
/// on the player's side, follows or stays at the player's word. Everything runs as routines on the scaled
/// clock, one behaviour routine at a time.
class AIR final : public Component {
public:
    bool spawned = false;  ///< Made by a spawner, which starts the spawn routine itself.
    Ref<Object> playerObj, playerTransform, NPCMgrObj;
    Ref<FPSRigidBodyWalker> FPSWalker;
    Ref<NPCAttack> NPCAttackComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<WeaponBehavior> WeaponBehaviorComponent;  ///< The player's weapon, taken when listening.
    Ref<CharacterDamage> CharacterDamageComponent;
    Ref<NPCSpawner> NPCSpawnerComponent;
    Ref<NPCRegistry> NPCRegistryComponent;
    Ref<AIR> TargetAIComponent;  ///< The target's brain when it is another soldier.
    Ref<PathAgent> agent;
    std::vector<Ref<Collider>> colliders;
    bool collisionState = false;  ///< His colliders already ignore the player's capsule.
    Ref<AnimationController> AnimatorComponent;
    Ref<Object> objectWithAnims;  ///< The animated model; his own object when not set.

    float randomSpawnChance = 1;  ///< 0..1: the chance that he exists at all.
    float runSpeed = 6, walkSpeed = 1, speedAmt = 1;
    float lastRunTime = 0;
    float idleYaw = 0, movingYaw = 0, yawAmt = 0;  ///< Degrees of the model about his up axis.

    int factionNum = 1;  ///< 1 the player's side; 2 and 3 hostile.
    bool ignoreFriendlyFire = false;
    bool playerAttacked = false;
    float attackedTime = -16;  ///< Of the last hit taken.
    Ref<Object> myTransform;
    Vec3 upVec = kUp;

    bool huntPlayer = false, patrolOnce = false, walkOnPatrol = true;
    Ref<Object> curWayPoint;
    Ref<WaypointGroup> waypointGroup;
    int firstWaypoint = 1;  ///< Counting from 1.
    bool standWatch = false, followPlayer = false, followOnUse = false, leadPlayer = false;
    bool orderedMove = false;
    bool animInit = false, animInitialized = false;
    float commandedTime = 0, talkedTime = 0;
    bool countBackwards = false;
    float pickNextDestDist = 2.5f;  ///< Metres that count as arrived.
    Vec3 startPosition;             ///< His post, or where he was ordered.
    float spawnTime = 0;

    float vocalVol = 0.7f;
    SoundPtr stayFx1, stayFx2, followFx1, followFx2, moveToFx1, moveToFx2, jokeFx, jokeFx2;
    int jokeActivate = 33;  ///< Quick uses before a joke.
    float jokePlaying = 0;
    int jokeCount = 0;
    std::vector<SoundPtr> tauntSnds;
    bool cancelAttackTaunt = false;
    float lastTauntTime = 0, tauntDelay = 2, tauntChance = 0.5f, tauntVol = 0.7f;
    std::vector<SoundPtr> alertSnds;
    float alertVol = 0.7f;
    bool alertTaunt = false;
    Ref<SoundSource> vocalFx, footstepsFx;
    std::vector<SoundPtr> footSteps;
    float footStepVol = 0.5f, walkStepTime = 1, runStepTime = 1;
    float stepInterval = 0;  ///< Seconds between steps; 0 or less is silent.

    float shootRange = 15, attackRange = 30, listenRange = 30;
    float shotDuration = 0;  ///< Added to the pause after a shot.
    float attackRangeAmt = 30;
    float sneakRangeMod = 0.4f;  ///< How much nearer a crouching player must come to be noticed.
    float shootAngle = 3;        ///< Degrees between facing and target that allow a shot.
    float delayShootTime = 0.35f;
    float eyeHeight = 0.4f;  ///< Above his position.

    Ref<Object> target;
    bool targetVisible = false;
    Vec3 targetPos;
    float attackTime = -16;  ///< Until then he counts as attacking.
    bool attackFinished = true, turning = false, cancelRotate = false;
    bool followed = false;  ///< A move trigger leads him.
    float targetDistance = 0;
    Vec3 targetDirection;
    std::vector<Hit> hits;
    bool sightBlocked = false, playerIsBehind = false;
    float targetEyeHeight = 0;
    bool pursueTarget = false;  ///< The target is the player's leaning head.
    Vec3 lastVisibleTargetPosition;
    float timeout = 0;  ///< End of the search for a lost target.
    bool heardPlayer = false, heardTarget = false, damaged = false;
    LayerMask searchMask;
    std::optional<Hit> attackHit;

    // Behaviour routines; one runs at a time.
    Routine SpawnNPC();
    Routine StandWatch();
    Routine Patrol();
    Routine AttackTarget();
    Routine Shoot();
    Routine RotateTowards(Vec3 position, float rotationSpeed, float turnTimer, bool attacking);
    Routine UpdateModelYaw();
    Routine PlayFootSteps();

    void CanSeeTarget();
    void SearchTarget(Vec3 position);
    void TravelToPoint(Vec3 position);
    void SetSpeed(float speed);
    int PickNextWaypoint(Ref<Object> currentWaypoint, int curWaypointNumber);
    void CommandNPC();
    void GoToPosition(Vec3 position, bool runToPos);
    void ChangeFaction(int factionChange);
    void InitializeAnim();

    /// He counts as attacking: a shot of his is under way or recent.
    bool attacking() const;

private:
    void OnEnabled() override;
    void OnStart() override;

    void StartTurning(Vec3 position, float rotationSpeed, float turnTimer, bool attacking);
    /// Steps 2 to 5 of a watch or patrol pass: sight range, collisions, sight and the search. True when
    /// it attacked.
    Routine LookAround(bool& attacked);
    void UpdateSightRange();
    void IgnorePlayerCapsule();
    /// Goes back to his post, follows the player, or stands; false when none of these applied.
    bool KeepPostOrFollow(bool followingOnly);
    void Halt();
    void Say(const SoundPtr& first, const SoundPtr& second, float chance);
    void PlayVoice(const SoundPtr& clip, float volume);
    bool jokeRunning() const;
    bool TargetIsPlayer() const;
    bool TargetIsLean() const;
    bool TargetIsLiveNpc() const;
    float PlayerAimHeight() const;
    Vec3 TargetEyePoint() const;
    Vec3 EyePoint() const;
    Routine Pace();
};

}  // namespace bw
