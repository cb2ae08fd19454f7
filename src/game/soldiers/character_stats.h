#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace bw {

class AttackBehavior;
class Collider;
class EnemyAI;
class POI_Deadbody;
class POI_Unconsious;
class UnitControl;
namespace AI {
class IKHandler;
class weaponmanager;
}  // namespace AI

/// The record that every combatant carries on his root object, the player too: his health and side, what
/// his brain asks of his body, and his death.
class CharacterStats final : public Component {
public:
    static constexpr int kComradeAlert = 10;  ///< The `alertLevel` that a comrade's call gives.
    static constexpr int kFullAlert = 100;

    /// The next standing death, shared by all soldiers.
    static inline int randomAnim = 0;

    float health = 100;         ///< Init overwrites it. At 0 or below he is dead.
    float viewAngleLimit = 50;  ///< Half the angle in which he notices a target.
    int alertLevel = 0;
    int team = 0;  ///< 0 for one who is no combatant.
    bool selected = false;
    bool dead = false;  ///< Set by the takedown from behind only; test `health` too.
    bool unconsious = false;

    // Requests, which UnitControl and AI::IKHandler carry out.
    bool crouch = false;
    bool run = false;
    bool alert = true;
    bool aim = false;
    bool shooting = false;  ///< One shot's recoil; cleared once it is shown.
    bool reloading = false;
    Vec3 lookPosition;

    bool hasCover = false;
    bool DogAttacking = false;
    bool EnemyNotDied = true;    ///< The kill-all counter has yet to count him.
    bool MainObjective = false;  ///< His death completes the objective point that he carries.

    // Optional parts.
    Ref<Object> selectCube;
    Ref<Object> alertDebugCube;
    Ref<Object> HUD;
    Ref<POI_Deadbody> enableOnDeath;
    Ref<POI_Unconsious> enableOnUnconsious;

    // Linked by Init; each stays empty on a character that lacks it.
    Ref<Collider> controllerCollider;
    Ref<UnitControl> plControl;
    Ref<EnemyAI> enAI;
    Ref<AI::weaponmanager> weaponManager;
    Ref<AI::IKHandler> ikHandler;
    Ref<AttackBehavior> attackBehavior;

    void Init();
    /// Part of each step of the brain.
    void Tick();

    void StopMoving();
    void MoveToPosition(Vec3 position);
    /// Plays that animation state at once, whatever the delay.
    void CallFunctionWithString(std::string_view functionIdentifier, float delay);
    void Searching() { CallFunctionWithString("Searching", 0); }
    void ChangeToNormal();
    void ChangeToAlert(Vec3 poi);
    void ChangeStance() { crouch = !crouch; }
    void AlertPhase();
    void ChangeRunState();

    /// A soldier's death. The killer takes him off the registry first.
    void KillCharacter();
    /// The death of a melee takedown's victim, whose animation and sound are the takedown's.
    void MeeleDeath();

private:
    enum class MapMarker { Stays, Goes };

    bool IsClone() const;
    void PlayDeath();
    void FreeCover();
    void BecomeCorpse(MapMarker marker);
};

}  // namespace bw
