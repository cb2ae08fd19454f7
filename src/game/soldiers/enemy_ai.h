#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/common/layers.h"
#include "game/soldiers/spawners/enemies_instantiation.h"

namespace bw {

class AlliesBehavior;
class AttackBehavior;
class CharacterStats;
class ChaseBehavior;
class CommonBehavior;
class EnemiesManager;
class EnemySightSphere;
class UnitControl;
namespace AI {
class IKHandler;
}

/// The brain of enemy and allied soldiers: it holds the state and the target, and each step runs that
/// state's behaviour. EnemiesManager steps the enemies; an ally steps himself every frame.
class EnemyAI final : public Component {
public:
    enum class AIstates { patrol, chase, alert, onAlertBehaviours, hastarget, deciding, cover, attack, dead };

    /// Set by the difficulty. Soldiers see one and a half times as far.
    static inline float sightDistance = 20;
    /// Once the opening dialogue is over, soldiers farther than this from the player are not stepped.
    static inline float ActiveRange = 0;
    /// The ally who started last.
    static inline Ref<Object> PlayerSoldr;
    /// From the player to the soldier who is about to call out.
    static inline float distance = 0;
    static inline bool AttackingSound = true;
    /// The call on spotting the player is yet to come; there is one in a run of the program.
    static inline bool OnlyOnce2 = true;

    // What he is.
    bool PlayerSoldier = false;  ///< The player's ally, who never fires.
    bool PistolEnemy = false;
    bool Clone = false;              ///< A reinforcement: always alert, and always after the player.
    bool AlarmEnemies = false;       ///< A kill by a shot to his body is not counted.
    bool SlowMooBulletKill = false;  ///< The camera may follow the bullet that kills him.
    bool EnemyCanStealth = false;
    /// Despite its name: the layers that his sight can hit.
    LayerMask excludeLayers = LayerMask::Of({Layer::Default, Layer::Scenery, Layer::PlayerSide});
    Vec3 raycastStartOffset{0, 1.6f, 0};  ///< His eyes.
    Ref<Object> Head;
    Ref<Object> WeaponPickup;  ///< Optional; shown when the slow bullet kills him.
    std::vector<Ref<Object>> AfterDeadCollider;
    /// Called in at his first sighting, or at his death.
    EnemiesInstantiation enemiesInstantiation;
    std::vector<Ref<EnemyAI>> AlliesNear;

    // What he knows and does.
    AIstates aiStates = AIstates::patrol;
    Ref<CharacterStats> target;
    Vec3 lastKnownPosition;
    Vec3 pointOfInterest;
    bool goToPos = false;  ///< The move order of this state has been given.
    bool OnlyOnce = true;  ///< He has not sighted anyone yet.
    bool rotateToFaceTarget = false;
    Quat targetRot;
    float Dist = 0;  ///< To the player, at the last Tick.
    bool EnemyInRange = false;
    bool RunUpdate = true;  ///< Clear while the registry is frozen.

    Ref<UnitControl> plControl;
    Ref<CharacterStats> charStats;
    Ref<AI::IKHandler> ikHandler;
    Ref<EnemiesManager> enManager;  ///< An ally has none.
    Ref<CommonBehavior> commonBehaviors;
    Ref<ChaseBehavior> chaseBehavior;
    Ref<AttackBehavior> attackBehavior;
    Ref<AlliesBehavior> alliesBehavior;
    Ref<EnemySightSphere> sightSphere;

    /// An enemy's step if he is in range; otherwise he stands frozen.
    void Tick();
    /// One step.
    void LessUpdate();

    /// Whether he sees his target, which refreshes `lastKnownPosition`.
    bool sightRaycasts();
    /// If he sees his target, he enters `hastarget` with the next scheduled calls.
    void TargetAvailable();
    /// At most once.
    void CallReinforcements();
    /// Sets `distance` for a call of his.
    void NoteCalloutDistance() const;

    void AI_State_Normal();
    void AI_State_Chase();
    void AI_State_Search();
    void AI_State_HasTarget();
    void AI_State_Attack();
    void AI_State_OnAlert_RunListOfBehaviours();
    void AI_State_Cover();
    void AI_State_DecideByStats();
    void GoOnAlert(Vec3 poi);
    /// Runs the state method of that name with the next scheduled calls, whatever the delay.
    void ChangeAIBehaviour(std::string_view behaviour, float delay);

    /// Turns his body when the point is far to one side, and leaves the rest to his arms.
    void LookAtTargetIK(Vec3 positionToLook);
    void LookAtTarget(Vec3 positionToLook);

private:
    void OnCreate() override { LinkParts(); }
    void OnStart() override;
    void OnFrame() override;

    void LinkParts();
    void RunState();
    void ChaseAsEnemy();
    void NoteFirstSighting();
    void Attack();
    void ResetOrders();
    void ResetOrdersAndCover();
    void SetUrgent(bool urgent);

    bool EnemySeesTarget(Vec3 eye, Vec3 toFeet) const;
    bool AllySeesTarget(Vec3 eye, Vec3 toFeet) const;
};

std::string_view NameOf(EnemyAI::AIstates state);

/// Switches the animation controller and the agent on a soldier's object.
void SetSoldierMoving(const Object& soldier, bool moving);

}  // namespace bw
