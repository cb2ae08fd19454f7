#include "pilot/pilot.h"

#include "pilot/on_foot/infantry.h"
#include "pilot/on_foot/lessons.h"
#include "pilot/rig/rig_fighter.h"
#include "pilot/vehicles/machine_gunner.h"
#include "pilot/vehicles/tank_commander.h"

namespace bw {

void Pilot::LearnToFight() {
    Learn(std::make_unique<Lessons>());
    Learn(std::make_unique<Infantry>());
    Learn(std::make_unique<TankCommander>());
    Learn(std::make_unique<MachineGunner>());
    Learn(std::make_unique<RigFighter>());
}

void Pilot::Act() {
    hands_.Rest();  // A finger stays down only for as long as a skill goes on asking for it.
    for (const auto& skill : skills_) {
        if (skill->Play(hands_)) break;
    }
    hands_.Act();
}

}  // namespace bw
