// The soldier's fight: hearing and sight, the chase, the turn and the shot.
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/npcs/npc_attack.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

constexpr float kSearchSeconds = 6;   ///< He keeps looking this long after he last saw or heard his target.
constexpr float kAlertSeconds = 6;    ///< A hit keeps him wide awake this long.
constexpr float kHearingSeconds = 2;  ///< A shot is heard this long after it was fired.
constexpr float kDropNoiseSeconds = 2.5f;  ///< Dropping what he carried covers the player's shots.
constexpr float kBehindDot = -0.45f;       ///< Below this the target is behind him.
constexpr float kLeanNear = 2, kLeanAmount = 0.1f;
constexpr float kAimTurnSpeed = 20, kAimTurnSeconds = 2;
constexpr float kSettleTime = 1;  ///< Of a freshly loaded scene, before anyone attacks.
constexpr float kVoicePitchLow = 0.94f;

}  // namespace

// Fights until the target is gone, out of range or lost for too long, then returns to the loop
// that awaited it. Each pass measures the distance, looks, and then turns, shoots or chases. A
// hunter is not subject to the range and search limits.
Routine AIR::AttackTarget() {
    if (Clock::SceneTime() < kSettleTime) co_await Wait(kSettleTime);
    for (;;) {
        if (!target || (TargetAIComponent && !TargetAIComponent->enabled() && !huntPlayer)) {
            // StandWatch and Patrol come here whenever a heard flag is set, so leaving one set
            // without a target would send them back on each pass.
            damaged = heardPlayer = heardTarget = false;
            timeout = 0;
            TargetAIComponent = nullptr;
            co_return;
        }
        const float now = Clock::Now();
        // Where there are alert sounds, one has to play before any taunt. It also stamps
        // lastTauntTime, so with the default delay the first taunt comes at least two seconds
        // later, and then on a roll made each pass.
        if (now - lastTauntTime > tauntDelay && Random().Float() < tauntChance &&
            (alertTaunt || alertSnds.empty()) && !tauntSnds.empty()) {
            PlayVoice(Random().Pick(tauntSnds), tauntVol);
            lastTauntTime = now;
        }
        if (!alertTaunt && !alertSnds.empty()) {
            PlayVoice(Random().Pick(alertSnds), alertVol);
            lastTauntTime = now;
            alertTaunt = true;
        }

        const float away = Distance(object().position(), target->position());
        if (huntPlayer) {
            InitializeAnim();
            target = playerTransform;
            speedAmt = runSpeed;
            TravelToPoint(playerTransform->position());
        } else {
            // A noise is enough to make him run towards the target before he has seen it.
            if ((heardPlayer && (TargetIsPlayer() || TargetIsLean())) || heardTarget) {
                InitializeAnim();
                speedAmt = runSpeed;
                SearchTarget(target->position());
            }
            if (away > attackRangeAmt) {
                target = nullptr;
                speedAmt = walkSpeed;
                co_return;
            }
        }

        lastVisibleTargetPosition =
            pursueTarget && FPSWalker ? FPSWalker->leanObj->position() : TargetEyePoint();
        CanSeeTarget();

        if (targetVisible) {
            timeout = Clock::Now() + kSearchSeconds;
            // With the defaults he chases a visible target between 15 and 30 metres and stands to
            // turn at 15 or less.
            if (away > shootRange && !huntPlayer) {
                SearchTarget(lastVisibleTargetPosition);
            } else if (away <= shootRange) {
                // A running turn follows a moving target by itself, so it is not started again on
                // each pass.
                if (!turning) StartTurning(lastVisibleTargetPosition, kAimTurnSpeed, kAimTurnSeconds, true);
                speedAmt = 0;
                if (agent) agent->speed = 0;
            }
            InitializeAnim();
            speedAmt = runSpeed;
            // Both directions are flattened, so a target higher or lower does not spoil the angle.
            // With shootAngle at 3, he fires when 2 degrees off and keeps turning when 5 degrees
            // off.
            const Vec3 toAim = Flat(lastVisibleTargetPosition - EyePoint());
            if (away < shootRange && Angle(Flat(object().forward()), toAim) < shootAngle) {
                if (attackFinished) {
                    co_await Shoot();
                } else {
                    Halt();
                }
            }
        } else if (!huntPlayer && attackFinished) {
            // Each sighting moves timeout six seconds on, so this is reached when nothing has
            // renewed it since. Clearing alertTaunt lets the next fight open with an alert sound
            // again.
            if (Clock::Now() > timeout) {
                heardPlayer = heardTarget = alertTaunt = false;
                Halt();
                target = nullptr;
                co_return;
            }
            InitializeAnim();
            speedAmt = runSpeed;
            // If CanSeeTarget has just dropped the target, this call zeroes timeout, and the next
            // pass ends at the check for a missing target.
            SearchTarget(lastVisibleTargetPosition);
        }
        co_await (animInit ? NextFrame() : Wait(0.3f));
    }
}

Routine AIR::Shoot() {
    // Cleared first, because it makes TravelToPoint and SearchTarget refuse to move him and stops
    // SetSpeed from replacing the attack pose with idle.
    attackFinished = false;
    speedAmt = 0;
    SetSpeed(0);
    if (agent) agent->Stop();
    if (AnimatorComponent) {
        AnimatorComponent->Set("AnimState", 3);
        AnimatorComponent->Trigger("Attack");
    }
    co_await Wait(delayShootTime);
    if (NPCAttackComponent) NPCAttackComponent->Fire();
    if (cancelAttackTaunt && vocalFx) vocalFx->Stop();
    // Lasts past the default recovery, so attacking() holds from one shot to the next. Soldiers
    // who target him also read it to hear him behind cover.
    attackTime = Clock::Now() + 2;
    // With the default delay of 0.35 and shotDuration of 0, this waits 0.35 to 1.1 seconds, so a
    // whole shot takes 0.7 to 1.45.
    co_await Wait(delayShootTime + Random().Float(shotDuration, shotDuration + 0.75f));
    attackFinished = true;
    if (AnimatorComponent) AnimatorComponent->Set("AnimState", 0);
}

// Updates targetVisible for the current target, after first letting the player's gunfire or
// leaning change who that target is. AttackTarget calls it on each pass, as do the watch and
// patrol loops.
void AIR::CanSeeTarget() {
    const float now = Clock::Now();
    if (now - spawnTime < 1) return;
    if ((TargetAIComponent && !TargetAIComponent->enabled()) || (target && !target->activeInScene())) {
        target = nullptr;
        TargetAIComponent = nullptr;
        targetVisible = heardTarget = false;
        return;
    }
    const bool hitLately = now - attackedTime < kAlertSeconds;
    // Factions 2 and 3 watch for the player, and faction 1 does so once he has attacked them. For
    // others the listening and leaning steps are skipped.
    const bool wary = factionNum == 2 || factionNum == 3 || (factionNum == 1 && playerAttacked);
    if (wary && FPSWalker && FPSWalker->capsule) {
        const float height = PlayerAimHeight();
        const float away = Distance(EyePoint(), playerTransform->position() + playerTransform->up() * height);
        if (huntPlayer) {
            target = playerTransform;
            targetEyeHeight = height;
        }
        const Ref<WeaponBehavior> weapon =
            PlayerWeaponsComponent ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent : nullptr;
        // Listening stops once heardPlayer is set, until the fight clears it. A soldier busy with
        // another soldier does not turn to the player's shots.
        if (!heardPlayer && now - FPSWalker->dropTime > kDropNoiseSeconds && away < listenRange &&
            (!target || TargetIsPlayer() || TargetIsLean()) && weapon) {
            WeaponBehaviorComponent = weapon;
            if (now - weapon->shootStartTime < kHearingSeconds && !weapon->silentShots) {
                if (TargetIsLean()) {
                    targetEyeHeight = 0;
                    pursueTarget = true;
                } else {
                    target = playerTransform;
                    targetEyeHeight = height;
                }
                // The target is now the player, so a brain kept from an earlier soldier must not
                // be taken for his.
                TargetAIComponent = nullptr;
                timeout = now + kSearchSeconds;
                heardPlayer = true;
                // Leaves before the sight test: hearing gives a target and six seconds to search,
                // and the ray is cast on a later pass.
                return;
            }
        }
        if (away < attackRangeAmt) {
            const float lean = std::abs(FPSWalker->leanAmt);
            // An alerted soldier aims at the head of a player who leans out: a lean of 0.3 at 8
            // metres switches to it. At 1.5 metres, or with a lean below 0.1, the body becomes the
            // target again.
            if (away > kLeanNear && lean > kLeanAmount && TargetIsPlayer() && (hitLately || heardPlayer)) {
                target = FPSWalker->leanObj;
                targetEyeHeight = 0;
            } else if ((away < kLeanNear || lean < kLeanAmount) && TargetIsLean()) {
                target = playerTransform;
                targetEyeHeight = height;
                pursueTarget = false;
            }
        }
    }

    const bool atPlayer = TargetIsPlayer() || TargetIsLean();
    if (atPlayer || TargetIsLiveNpc()) {
        const Vec3 eye = EyePoint();
        targetPos = TargetEyePoint();
        targetDistance = Distance(eye, targetPos);
        targetDirection = Normalized(targetPos - eye);
        if (targetDistance > attackRangeAmt) {
            sightBlocked = true;
            targetVisible = false;
            return;
        }
        // The ray goes through what it strikes, so his own colliders can be skipped in the loop
        // below. The first decisive hit settles the matter, so the loop counts on hits ordered
        // outward from the eye.
        hits = Physics::CastRayThrough({eye, targetDirection}, targetDistance, searchMask, Among::Solids);
        // A player at his back goes unnoticed unless he sprints, was heard, or the soldier is
        // already alert. The limit of -0.45 lies about 117 degrees off his facing: a player at his
        // side gives 0 and is noticed, one straight behind gives -1 and is not. Other soldiers are
        // noticed from any side.
        const bool noticed = huntPlayer || now < timeout || hitLately || !atPlayer || heardPlayer ||
                             (FPSWalker && FPSWalker->sprintActive) ||
                             Dot(targetDirection, object().forward()) >= kBehindDot;
        if (!noticed) {
            sightBlocked = playerIsBehind = true;
            targetVisible = false;
            return;
        }
        playerIsBehind = false;
        const bool friendly = factionNum == 1 && !playerAttacked;
        bool blocked = false;
        attackHit.reset();
        for (const Hit& hit : hits) {
            // A friendly soldier counts the player as cover, so he does not fire through him. That
            // test comes before the one for the target.
            const Object& struck = *hit.object;
            if (friendly && FPSWalker &&
                (hit.collider == FPSWalker->capsule || hit.collider == FPSWalker->leanCol)) {
                blocked = true;
                break;
            }
            if (struck.IsWithin(*target)) {
                attackHit = hit;
                break;
            }
            if (!struck.IsWithin(object())) {
                blocked = true;
                break;
            }
        }
        // No hit at all also counts as a clear view, since nothing stood between the eye and the
        // aim point; attackHit is then empty.
        if (!blocked) {
            if (TargetIsLean()) pursueTarget = true;
            sightBlocked = false;
            targetVisible = true;
            return;
        }
        sightBlocked = true;
        // A soldier firing behind cover within listenRange is heard though not seen, which makes
        // AttackTarget run towards him.
        if (TargetAIComponent && !huntPlayer && TargetAIComponent->attacking() &&
            Distance(object().position(), target->position()) < listenRange) {
            timeout = now + kSearchSeconds;
            heardTarget = true;
        }
    }
    targetVisible = false;
}

// Runs to where the target stands now; the position passed in is not used. Without a usable target
// it ends the search by zeroing timeout.
void AIR::SearchTarget(Vec3 /*position*/) {
    if (!attackFinished) return;
    if (TargetIsPlayer() || TargetIsLean() || TargetIsLiveNpc()) {
        if (!huntPlayer) {
            speedAmt = runSpeed;
            TravelToPoint(target->position());
        }
    } else {
        timeout = 0;
        damaged = false;
    }
}

void AIR::StartTurning(Vec3 position, float rotationSpeed, float turnTimer, bool attacking) {
    // An earlier turn is stopped first, or two loops would set his rotation in the same frame.
    StopRoutine(&AIR::RotateTowards);
    StartRoutine(&AIR::RotateTowards, position, rotationSpeed, turnTimer, attacking);
}

Routine AIR::RotateTowards(Vec3 position, float rotationSpeed, float turnTimer, bool attacking) {
    speedAmt = 0;
    SetSpeed(0);
    if (agent) agent->Stop();
    const float start = Clock::Now();
    while (Clock::Now() - start < turnTimer && !cancelRotate) {
        turning = true;
        Vec3 aim = position;
        // A leaning head, a player or a live soldier is followed as it moves. Any other turn, such
        // as the one towards a player giving a command, keeps to the fixed position.
        if (pursueTarget) {
            aim = lastVisibleTargetPosition;
        } else if (attacking && (TargetIsPlayer() || TargetIsLiveNpc())) {
            aim = lastVisibleTargetPosition = TargetEyePoint();
        } else {
            lastVisibleTargetPosition = position;
        }
        const Vec3 offset = Flat(aim - object().position());
        if (offset.x == 0 || offset.z == 0) break;
        // Covers a share of the remaining angle each frame, so the turn slows as it closes: at
        // speed 20 and 60 frames a second it is a third, and 90 degrees left become 60, then 40.
        const Quat turned = Slerp(object().rotation(), LookAlong(offset), rotationSpeed * Clock::FrameTime());
        // Only the yaw is kept, so he stays upright.
        object().SetRotation(FromEuler(0, ToEuler(turned).y, 0));
        co_await NextFrame();
    }
    turning = cancelRotate = false;
}

void AIR::PlayVoice(const SoundPtr& clip, float volume) {
    if (!vocalFx || !clip) return;
    vocalFx->volume = volume;
    vocalFx->pitch = Random().Float(kVoicePitchLow, 1);
    vocalFx->positional = 1;
    vocalFx->clip = clip;
    vocalFx->Play();
}

bool AIR::jokeRunning() const {
    return jokeFx && Clock::Now() < jokePlaying + jokeFx->length();
}

void AIR::Say(const SoundPtr& first, const SoundPtr& second, float chance) {
    if ((!first && !second) || jokeRunning()) return;
    // A chance above 0.5 picks the first clip, otherwise the second; if the chosen one is missing,
    // the other is played.
    const SoundPtr& said = chance > 0.5f ? first : second;
    PlayVoice(said ? said : (first ? first : second), vocalVol);
}

void AIR::CommandNPC() {
    if (factionNum != 1 || !followOnUse) return;
    const float now = Clock::Now();
    // Uses within half a second of the last accepted command do not switch him again, but they
    // still count towards the joke below.
    if (now - commandedTime > 0.5f) {
        commandedTime = now;
        orderedMove = cancelRotate = false;
        if (attackFinished && !turning) StartTurning(playerTransform->position(), 10, 2, false);
        if (followPlayer) {
            Say(stayFx1, stayFx2, Random().Float());
            // The place where he is told to stay becomes his post; otherwise KeepPostOrFollow
            // would walk him back to the old one.
            startPosition = object().position();
            followPlayer = false;
        } else {
            Say(followFx1, followFx2, Random().Float());
            followPlayer = true;
        }
    }
    if (!jokeFx) return;
    // A pause of half a second or more resets the count to 0. With jokeActivate at 33 the count
    // has to reach 34, which is the 35th use of a quick run.
    jokeCount = now - talkedTime < 0.5f ? jokeCount + 1 : 0;
    talkedTime = now;
    if (jokeCount > jokeActivate) {
        const SoundPtr& joke = jokeFx2 && Random().Float() <= 0.5f ? jokeFx2 : jokeFx;
        PlayVoice(joke, vocalVol);
        jokePlaying = now;
        jokeCount = 0;
    }
}

}  // namespace bw
