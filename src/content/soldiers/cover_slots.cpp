#include "content/soldiers/cover_slots.h"

#include "engine/physics/shapes.h"
#include "game/soldiers/behaviours/cover_position.h"

namespace bw {
namespace {

constexpr float kSlotWidth = 1.8f;
/// Just clear of the margin that the navigation mesh keeps.
constexpr float kStandOff = 0.5f;

}  // namespace

CoverPosition& AddSoldierSlots(Object& cover, float length, float depth, Ref<Object> playerSign) {
    // A soldier searches by collider. This one lies deep inside, where no ray meets it first.
    if (!cover.Get<Collider>()) cover.Add<SphereShape>(0.05f, kUp * 0.1f).SetTrigger(true);
    auto& offer = cover.Add<CoverPosition>();
    offer.PlayerCover = playerSign;

    Object& slots = cover.AddChild("SoldierSlots");
    const auto slotAt = [&](float x, float z) {
        return std::make_shared<CoverBase>(CoverBase{.positionObject = slots.AddChild("Slot", {x, 0, z})});
    };
    const int count = std::max(1, Round(length / kSlotWidth));
    for (int i = 0; i < count; ++i) {
        const float x = length * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f);
        offer.FrontPositions.push_back(slotAt(x, -depth / 2 - kStandOff));
        offer.BackPositions.push_back(slotAt(x, depth / 2 + kStandOff));
    }
    return offer;
}

}  // namespace bw
