/*
 * Finds a soldier a free slot on the side of a cover away from his target, and hides or shows the
 * player's own cover there.
 */
#include "game/soldiers/behaviours/cover_position.h"

#include "game/common/show.h"

namespace bw {

Ref<Object> CoverBase::cover() const {
    const Ref<Object> side = positionObject ? positionObject->parent() : nullptr;
    return side ? side->parent() : nullptr;
}

void CoverBase::ShowPlayerCover(bool shown) const {
    if (const Ref<Object> owner = cover()) Show(owner->Get<CoverPosition>()->PlayerCover, shown);
}

void CoverPosition::OnStart() {
    // AttackBehavior::ReEvaluateCover reads this mark to tell which side a slot serves.
    for (const CoverSlot& slot : BackPositions) slot->backPos = true;
}

CoverSlot CoverPosition::FreeSlotAgainst(Vec3 target) const {
    const bool targetIsBehind = Dot(object().forward(), target - object().position()) < 0;
    CoverSlot found;
    for (const CoverSlot& slot : targetIsBehind ? BackPositions : FrontPositions) {
        if (!slot->occupied) found = slot;
    }
    return found;
}

}  // namespace bw
