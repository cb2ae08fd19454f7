#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// A trigger on a child of the player. It offers the dog an enemy soldier in front of him, by showing the
/// dog's button. The player's hub steps it.
class DogSigth final : public Component {
public:
    static inline Ref<DogSigth> Instance;
    static inline std::vector<Ref<CharacterStats>> trackingTargets;

    Ref<Object> DogAttackButton;
    Ref<Object> Dog;
    float PlayerSight = 30;  ///< Half the angle in which an enemy is offered.
    Ref<Object> DogTarget;

    void Init();
    void Tick();
    /// The button's handler.
    void DogAttack();
    /// After the dog's own kill: whoever was on offer is no longer.
    void Forget(CharacterStats& victim);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace bw
