#include "content/rig/range_world.h"

#include "content/rig/explosives.h"

namespace bw {
namespace {

void PlaceExplosives() {
    for (int i = 0; i < 2; ++i) {
        PlaceExplosiveBarrel(Range::kBarrels + kRight * (Range::kBarrelSpacing * i), i * 40.0f);
        PlaceMine(Range::kMines + kForward * (Range::kMineSpacing * i));
    }
}

}  // namespace

void BuildRangeWorld() {
    PlaceExplosives();
}

}  // namespace bw
