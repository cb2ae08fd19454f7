#pragma once

#include "support/soldier_test.h"

namespace bw {

/// The yard, and the ways in which a player goes about a kill.
class KillTest : public SoldierTest {
protected:
    /// For a soldier with his back to the player.
    static inline const Vec3 kWithinStealthZone{0, 0, 3.6f};
    static inline const Vec3 kFarOff{0, 0, 15};

    /// Alerts a soldier who stands a few metres ahead, and walks up to him until the melee is offered.
    void Confront(EnemyAI& soldier);
    /// Makes the next press of the stealth button choose the wire.
    static void ChooseWire();
    Object& PlantBomb(Vec3 position);
    /// One round, without waiting for what it does.
    void PullTrigger(Vec3 target);

    /// Fails the test unless the player sees through his own camera at full speed, with his gun and HUD, and
    /// can walk and fire.
    void ExpectPlayerInControl();
};

}  // namespace bw
