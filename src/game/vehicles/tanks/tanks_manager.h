#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace bw {

/// Chooses the player's tank among four when the level is created. The choice is always the first.
class TanksManager final : public Component {
public:
    static inline Ref<TanksManager> Instance;

    Ref<Object> RussianTank, RussianTank2, AmericanTank, AmericanTank2;
    Ref<Object> EnemyTarget;  ///< What the enemy aims at; it is put on the chosen tank.
    Ref<Object> CameraObj;
    Ref<Object> PlayerTank;

    void RussianTank_Active() { Choose(RussianTank, 1.44f); }
    void RussianTank2_Active() { Choose(RussianTank2, 1.44f); }
    void AmericanTank_Active() { Choose(AmericanTank, 0.3f); }
    void AmericanTank2_Active() { Choose(AmericanTank2, std::nullopt); }

private:
    void OnCreate() override;

    void Choose(Ref<Object> tank, std::optional<float> targetHeight);
};

}  // namespace bw
