#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// A place behind a cover for one soldier.
struct CoverBase {
    bool occupied = false;
    Ref<Object> positionObject;  ///< Where he stands, two levels below the cover object.
    bool backPos = false;

    /// None once the cover is destroyed.
    Ref<Object> cover() const;
    void ShowPlayerCover(bool shown) const;
};

using CoverSlot = std::shared_ptr<CoverBase>;

/// Offers its object, which must have a collider, to soldiers as cover.
class CoverPosition final : public Component {
public:
    std::vector<CoverSlot> FrontPositions;  ///< Against a target on the side of the object's forward.
    std::vector<CoverSlot> BackPositions;   ///< Against one on the other side.
    Ref<Object> PlayerCover;                ///< Hidden while a soldier holds a slot.

    /// The last free slot that serves against a target there, or none.
    CoverSlot FreeSlotAgainst(Vec3 target) const;

private:
    void OnStart() override;
};

}  // namespace bw
