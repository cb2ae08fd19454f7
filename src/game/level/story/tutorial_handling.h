#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The first level's tutorial. At most one step flag is set; the player's controls move it on.
class TutorialHandling final : public Component {
public:
    using Step = bool TutorialHandling::*;

    static inline Ref<TutorialHandling> Instance;

    bool MoveTheJoystick = false;
    bool MoveTheJoystickAndDragTheFinger = false;
    bool DragTheFinger = false;
    bool ShootTheTarget = false;
    bool TwoGunAndFire = false;
    bool ShootTheTarget2 = false;
    bool JumpButton = false;
    bool GetUpButton = false;
    bool ChangeWeapon = false;
    bool DogAttackButton = false;
    bool SlowMotion = false;
    bool Run = false;
    bool ZoomIn = false;
    bool StealthAttack = false;
    bool MeeleAttack = false;
    bool GoToCover = false;
    bool GameComplete = false;
    bool Dog = false;  ///< The level has the dog's step.

    Ref<Object> ParentTutorialObj;  ///< Shown when the briefing ends.
    Ref<Object> EnemyForDogAttack;
    Ref<Object> EnemyForStealthAttack;
    Ref<Object> EnemyForMeeleAttack;

    /// There is a tutorial, and it stands at this step.
    static bool IsAt(Step step) { return Instance && (*Instance).*step; }

    /// Moves on if the tutorial stands at `from`, and says whether it did.
    static bool Advance(Step from, Step to) {
        if (!IsAt(from)) return false;
        (*Instance).*from = false;
        (*Instance).*to = true;
        Instance->OnlyOnceTrue();
        return true;
    }

    /// Lets the next step's prompt show after a pause.
    void OnlyOnceTrue() {}
};

}  // namespace bw
