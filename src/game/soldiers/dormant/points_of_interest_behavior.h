#pragma once

#include "game/soldiers/dormant/optional_behaviour.h"
#include "game/soldiers/senses/point_of_interest.h"

namespace bw {

/// A soldier's answer to a body or another marked point: he ignores it.
class PointsOfInterestBehavior final : public OptionalBehaviour {
public:
    void POIBehavior() {}
    void POIBehavior(POI_Base::POIType /*type*/, POI_Base& /*poi*/) {}
};

}  // namespace bw
