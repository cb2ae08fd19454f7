// How a soldier finds, takes and leaves cover.

#include "engine/animation/animation_controller.h"
#include "engine/physics/physics.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

constexpr float kSearchRadius = 50;
constexpr float kSlotRadius = 2;

}  // namespace

// Runs once per step of taking cover. Until FindCover has reserved a slot it only searches; then
// it walks him there, returning early until he is within 2 units. On arrival, or when the cover is
// gone or inactive, he stops and goes over to the attack state.
void AttackBehavior::CoverBehavior() {
    if (!findCoverPositions) return FindCover();

    const Ref<Object> cover = currentCoverPosition ? currentCoverPosition->cover() : nullptr;
    if (cover && cover->activeInScene()) {
        const Vec3 slot = currentCoverPosition->positionObject->position();
        record().MoveToPosition(slot);
        // Marked on the way, not on arrival, so that FreeSlotAgainst does not offer the slot to
        // another soldier meanwhile.
        record().run = currentCoverPosition->occupied = true;
        if (Distance(object().position(), slot) >= kSlotRadius) return;
        record().hasCover = true;
        Get<AnimationController>()->Set("InCover", 1);
    } else {
        // CharacterStats::Tick copies this pointer into currentCoverPosition while he has cover,
        // so a dead slot must not stay in it.
        targetCoverPosition = nullptr;
    }
    record().StopMoving();
    enAI_main->AI_State_Attack();
}

// Makes one search per call and tries just the nearest cover left. Counting from 0, a maxTries of
// 3 allows four searches, because the counter is tested before it is raised; the fifth call gives
// up and attacks.
void AttackBehavior::FindCover() {
    if (_curTries > maxTries) {
        record().hasCover = record().hasCover && currentCoverPosition;  // Not one that he has given up.
        return enAI_main->AI_State_Attack();
    }
    if (findCoverPositions) return;
    ++_curTries;
    targetCoverPosition = nullptr;
    // CollectCovers appends, so results of the previous try have to go first.
    coverPositions.clear();

    if (enAI_main->target) {
        const Vec3 target = enAI_main->target->object().position();
        CollectCovers(target);
        if (!coverPositions.empty()) {
            targetCoverPosition = coverPositions.front()->Get<CoverPosition>()->FreeSlotAgainst(target);
        }
    }

    findCoverPositions = targetCoverPosition != nullptr;
    if (findCoverPositions) {
        currentCoverPosition = targetCoverPosition;
        return;
    }
    Get<AnimationController>()->Set("InCover", 0);
    // The nearest cover had no free slot on the right side. Ignoring it lets the next try reach
    // the second nearest instead of failing here again.
    if (!coverPositions.empty()) ignorePositions.push_back(coverPositions.front());
}

// Keeps covers that are nearer to him than his target is: with the target 20 away, one at 12 is
// kept and one at 25 is dropped, so he does not run past his enemy.
void AttackBehavior::CollectCovers(Vec3 target) {
    const Vec3 here = object().position();
    for (const Ref<Collider>& collider : Physics::InSphere(here, kSearchRadius, LayerMask::All())) {
        const Ref<Object> cover = collider->object();
        if (!cover->Get<CoverPosition>() || std::ranges::count(ignorePositions, cover) > 0) continue;
        if (Distance(here, cover->position()) < Distance(here, target)) coverPositions.push_back(cover);
    }
    SortPosition(coverPositions);
}

// Negative when x is nearer to the reference object, 0 on a tie. The stable sort then leaves ties
// in the order they were found.
int AttackBehavior::ObjectDistanceComparer::Compare(const Object& x, const Object& y) const {
    const float toX = Distance(x.position(), referenceObject->position());
    const float toY = Distance(y.position(), referenceObject->position());
    return toX < toY ? -1 : toX > toY ? 1 : 0;
}

void AttackBehavior::SortPosition(std::vector<Ref<Object>>& positions) const {
    const ObjectDistanceComparer objectDistanceComparer{object()};
    std::ranges::stable_sort(positions, [&](const Ref<Object>& x, const Ref<Object>& y) {
        return objectDistanceComparer.Compare(*x, *y) < 0;
    });
}

// A front slot is valid while the last known position lies on the cover's forward side, a back
// slot while it does not. With the enemy in front, a front slot gives true != false, valid, and a
// back slot true != true, invalid.
void AttackBehavior::ReEvaluateCover() {
    const Ref<Object> cover = currentCoverPosition ? currentCoverPosition->cover() : nullptr;
    validCover = cover && (Dot(cover->forward(), enAI_main->lastKnownPosition - cover->position()) > 0) !=
                              currentCoverPosition->backPos;
}

// Frees the slot and gives the cover back to the player. It does nothing without a slot, so it can
// be called again, as on death.
void AttackBehavior::LeaveCover() {
    if (!currentCoverPosition) return;
    currentCoverPosition->occupied = false;
    currentCoverPosition->ShowPlayerCover(true);
    // Forgotten, or he would later free it under the next man who takes it.
    currentCoverPosition = targetCoverPosition = nullptr;
}

}  // namespace bw
