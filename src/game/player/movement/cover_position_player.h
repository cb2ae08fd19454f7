#pragma once

#include "game/player/movement/bezier_curve.h"

namespace bw {

/// Marks one side of a cover for the player, who faces along its forward. It sits two levels below the
/// cover object, with the cover's colliders and its slide curve (from his right to his left) at or below it.
class CoverPositionPlayer final : public Component {
public:
    enum class CoverType { full, half };

    CoverType coverType = CoverType::full;
    bool blockPos1 = false;  ///< No leaning out at the curve's start.
    bool blockPos2 = false;  ///< Nor at its end.

    Ref<BezierCurve> curvePath;
    float length = 0;

    /// The cover object's sign, hidden while the player is behind it.
    Object& hint() const { return object().parent()->parent()->child(1); }

private:
    void OnStart() override {
        curvePath = object().GetInTree<BezierCurve>();
        length = curvePath->length();
    }
};

}  // namespace bw
