// How the brain sees its target and turns to it.

#include "engine/animation/animation_controller.h"
#include "engine/physics/physics.h"
#include "game/player/takedowns/active_player_stealth.h"
#include "game/soldiers/aiming/ik_handler.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/turning.h"

namespace bw {
namespace {

constexpr float kSightFactor = 1.5f;
constexpr float kChestHeight = 1;
constexpr float kHeadHeight = 1.8f;
constexpr float kLookHeight = 0.5f;  ///< Above the last known position.
// Counted upwards from the head, its direct parent being the first step.
constexpr int kHeadDepth = 7;
constexpr float kTurnBeginsAt = 45;
constexpr float kTurnEndsAt = 1;

Ref<Object> FirstInSight(Vec3 eye, Vec3 direction, LayerMask layers) {
    // At the default sight distance the reach is 20 * 1.5 = 30. The first thing met ends the ray,
    // so anything in the mask's layers hides what is behind it.
    const auto hit = Physics::CastRay({eye, direction}, EnemyAI::sightDistance * kSightFactor, layers);
    return hit ? hit->object : nullptr;
}

bool IsHeadOf(const Object& seen, const Object& enemy) {
    if (seen.name() != "Head") return false;
    Ref<Object> root = seen.parent();
    // Starting from the parent it climbs six more, so only the seventh ancestor counts, and a head
    // at another depth in the tree belongs to no one.
    for (int level = 1; root && level < kHeadDepth; ++level) root = root->parent();
    return root.get() == &enemy && enemy.layer() == Layer::EnemySoldier;
}

bool IsPartOf(const Object& seen, const Object& enemy) {
    if (seen.name() == "Head") return IsHeadOf(seen, enemy);
    // A part with ActivePlayerStealth stands for its parent; otherwise the thing hit must be the
    // soldier's own object.
    const Object* owner = seen.Get<ActivePlayerStealth>() ? seen.parent().get() : &seen;
    return owner == &enemy && seen.layer() == Layer::EnemySoldier;
}

}  // namespace

bool EnemyAI::sightRaycasts() {
    // This uses the last successful sighting, as the refresh comes further down, so the look point
    // trails by one call. If the feet were at height 0 then, it is at 1 + 0.5 = 1.5.
    charStats->lookPosition = lastKnownPosition + kUp * kLookHeight;
    if (!target) return false;

    const Vec3 eye = object().position() + raycastStartOffset;
    const Vec3 feet = target->object().position();
    if (!(PlayerSoldier ? AllySeesTarget(eye, feet - eye) : EnemySeesTarget(eye, feet - eye))) return false;

    lastKnownPosition = feet + kUp * kChestHeight;
    CallReinforcements();
    return true;
}

bool EnemyAI::EnemySeesTarget(Vec3 eye, Vec3 toFeet) const {
    const Ref<Object> seen = FirstInSight(eye, toFeet + kUp * kChestHeight, excludeLayers);
    // The comparison also rules out a miss, so the layer can be read after it.
    return seen.get() == &target->object() && seen->layer() == Layer::PlayerSide;
}

bool EnemyAI::AllySeesTarget(Vec3 eye, Vec3 toFeet) const {
    if (target->dead) return false;
    // The head is tried first, so an enemy whose chest is behind a low wall can still be seen.
    const Ref<Object> high = FirstInSight(eye, toFeet + kUp * kHeadHeight, excludeLayers);
    if (high && IsHeadOf(*high, target->object())) return true;
    const Ref<Object> low = FirstInSight(eye, toFeet + kUp * kChestHeight, excludeLayers);
    return low && IsPartOf(*low, target->object());
}

void EnemyAI::TargetAvailable() {
    if (target && sightRaycasts()) Schedule(&EnemyAI::AI_State_HasTarget, 0);
}

void EnemyAI::SetUrgent(bool urgent) {
    if (enManager) enManager->SetUrgent(*this, urgent);
}

void EnemyAI::LookAtTargetIK(Vec3 positionToLook) {
    if (AnimationController& anim = *Get<AnimationController>(); anim.Flag("DisableIK")) {
        anim.Set("DisableIK", false);
        ikHandler->disableIK = false;
    }

    const Vec3 heading = HeadingTo(object(), positionToLook);
    const float angle = Angle(object().forward(), heading);
    if (angle > kTurnBeginsAt) {
        SetUrgent(true);
        rotateToFaceTarget = true;
    }
    // Separate from the test above, so that a turn begun at 60 degrees goes on through 44 and 10
    // until a call measures less than 1.
    if (rotateToFaceTarget) {
        targetRot = LookAlong(heading);
        EaseRound(object(), targetRot);
        if (angle < kTurnEndsAt) {
            SetUrgent(false);
            rotateToFaceTarget = false;
        }
    }
    // Comes last, so that a soldier in cover stays urgent even when his turn has just ended.
    if (charStats->hasCover) SetUrgent(true);
}

void EnemyAI::LookAtTarget(Vec3 positionToLook) {
    EaseToFace(object(), positionToLook);
}

}  // namespace bw
