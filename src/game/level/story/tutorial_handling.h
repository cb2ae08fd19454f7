#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// The first level's tutorial. At most one step flag is set; the player's controls move it on, and each
/// step is set up once, a pause after the step before it was done: its instruction typed (and, in English,
/// spoken), its hand and its button shown. The last step completes the level.
class TutorialHandling final : public Component {
public:
    using Step = bool TutorialHandling::*;

    /// Where the stealth, melee, cover and dog steps put the player.
    static inline const Vec3 kPracticePosition{2881.657f, -0.665f, 1251};
    static constexpr int kIndicatorCount = 19;
    static constexpr int kHandCount = 10;
    static constexpr int kTextCount = 14;

    static inline Ref<TutorialHandling> Instance;
    /// Lets the current step be set up in the next frame.
    static inline bool OnlyOnce = false;

    Ref<Object> ParentTutorialObj;  ///< Shown, with its parent, when it starts and when the briefing ends.
    Ref<Object> TextObj;            ///< The instruction: a Label, a TypeWriterEffect, perhaps a typing sound.
    /// Every highlight, all hidden before each step. The image of the second is switched off for good by the
    /// weapon step.
    std::vector<Ref<Object>> AllObjs;
    /// The indicators and buttons of the steps, by number. Each may have a ClipPlayer, an Image and a Button.
    std::vector<Ref<Object>> TutorialObjs;
    std::vector<Ref<Object>> HandsObj;  ///< One pointing hand for each step.
    std::array<std::string, kTextCount> Text;
    Ref<Object> EnemyForDogAttack;
    Ref<Object> EnemyForStealthAttack;
    Ref<Object> EnemyForMeeleAttack;
    Ref<Object> CoverObj;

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

    bool Dog = false;  ///< The level has the dog, and its step.
    // Optional.
    Ref<Object> DeactiveObj;  ///< Hidden when it starts.
    Ref<Object> Friendly;     ///< An ally, sent away for the takedowns.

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

    /// Sets the next step up after a pause, which depends on the step.
    void OnlyOnceTrue();
    void OnlyOncetrue() { OnlyOnce = true; }
    /// Ends the cover step whether or not the player got there.
    void GameCompleteFunc();
    /// Puts the dog at the player's heel for its step.
    void AdjustDogPos();
    void DeactiveObjs();
    void DeactiveAllHands();
    // For events of the scene: the first and the zoom step, without their speech.
    void MoveTheJoystickFunc();
    void ZoomInFunc();

private:
    using SetUp = void (TutorialHandling::*)();
    struct StepSetUp {
        Step step;
        SetUp setUp;
    };
    static const StepSetUp kSteps[];

    void OnStart() override;
    void OnFrame() override;

    void SetUpMoveTheJoystick();
    void SetUpDragTheFinger();
    void SetUpShootTheTarget();
    void SetUpTwoGunAndFire();
    void SetUpJumpButton();
    void SetUpGetUpButton();
    void SetUpChangeWeapon();
    void SetUpDogAttackButton();
    void SetUpSlowMotion();
    void SetUpRun();
    void SetUpZoomIn();
    void SetUpStealthAttack();
    void SetUpMeeleAttack();
    void SetUpGoToCover();
    void SetUpGameComplete();

    /// Shows the instruction of slot `slot`, and speaks it in English.
    void Instruct(size_t slot, std::string_view key);
    /// Types it, and says nothing. After a key or a mouse button, a line of its own names the keys.
    void Write(size_t slot, std::string_view key);
    /// The line of the keys where there is one and they are in use, else the key itself.
    static std::string LineFor(std::string_view key);
    Object* Indicator(size_t index) const;
    void ShowIndicator(size_t index, bool shown) const;
    void ShowHand(size_t index) const;
    /// Its clips on or off; on, it plays `clip` if there is one.
    void Animate(size_t index, bool on, std::string_view clip = {}) const;
    /// Takes back what its clips did: the tints, the size and the place.
    void ResetTint(size_t index) const;
    void ResetSize(size_t index) const;
    void ResetPlace(size_t index) const;
    void SetImageAlpha(size_t index, float alpha) const;
    static void ReleaseFire();
    /// The dog under the player at this place behind him, and still.
    static void DogBehindPlayer(Vec3 place);
    /// The dog on its own feet again.
    static void ReleaseDog();
    static void PlayerToPractice();

    // The instruction last typed, so that it follows a change between the screen and the keys.
    size_t writtenSlot_ = 0;
    std::string writtenKey_;
    bool writtenForKeys_ = false;
};

}  // namespace bw
