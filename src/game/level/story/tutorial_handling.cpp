/*
 * Runs the tutorial as a chain of steps, each a bool flag. In each frame the first flag set in
 * kSteps picks the step, and its set-up runs if OnlyOnce is armed, which disarms it. Advance swaps
 * the flags and schedules the next arming, so the old step's display stays up during the pause. A
 * set-up therefore clears away what earlier steps left on the buttons, then shows its own
 * indicators and passes its text through Instruct and Write to the typewriter.
 */
#include "game/level/story/tutorial_handling.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/navigation/path_agent.h"
#include "engine/speech/speech.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/common/show.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/services/localize.h"
#include "game/level/story/type_writer_effect.h"
#include "game/player/hud/fire_button.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/takedowns/melee_attack.h"
#include "game/soldiers/companions/dog_script.h"

namespace bw {
namespace {

using Self = TutorialHandling;

// Indicators and buttons, by their number in TutorialObjs.
enum Indicator : size_t {
    // These values index a list filled outside this code, so the two must keep the same order.
    // They run from 0 to 18, matching kIndicatorCount.
    kStickHint = 0,
    kLookHint = 1,
    kFire = 2,
    kSecondPistol = 3,
    kDive = 4,
    kNextWeapon = 5,
    kDogButton = 6,
    kSlowMotion = 7,
    kRunButton = 8,
    kGetUp = 9,
    kZoom = 10,
    kSecondFire = 11,
    kSights = 12,
    kStealthButton = 13,
    kMeleeButton = 14,
    kWeaponPanel = 15,
    kPreviousWeapon = 16,
    kStick = 17,
    kReload = 18,
};

// Seconds.
constexpr float kRearm = 1;
constexpr float kRearmAfterGetUp = 3;
constexpr float kRearmForTheDog = 9;
constexpr float kRearmAfterCover = 4;
constexpr float kCoverSeconds = 6;
// The dog step moves the player at once and places the dog this much later, at the spot he has
// then.
constexpr float kDogPlaceDelay = 0.8f;

/// Added to an instruction's key for its line that names keys and the mouse.
constexpr std::string_view kKeysSuffix = "_keys";

/// Where the dog waits behind the player, in his axes.
const Vec3 kDogHeel{-0.549f, 0, -1.564f};
const Vec3 kDogStepHeel{-0.549f, 0, -2};

}  // namespace

// In the order in which the flags are looked at. The two shooting steps share their set-up.
const Self::StepSetUp Self::kSteps[] = {
    {&Self::MoveTheJoystick, &Self::SetUpMoveTheJoystick},
    {&Self::DragTheFinger, &Self::SetUpDragTheFinger},
    {&Self::ShootTheTarget, &Self::SetUpShootTheTarget},
    {&Self::ShootTheTarget2, &Self::SetUpShootTheTarget},
    {&Self::TwoGunAndFire, &Self::SetUpTwoGunAndFire},
    {&Self::JumpButton, &Self::SetUpJumpButton},
    {&Self::GetUpButton, &Self::SetUpGetUpButton},
    {&Self::ChangeWeapon, &Self::SetUpChangeWeapon},
    {&Self::DogAttackButton, &Self::SetUpDogAttackButton},
    {&Self::SlowMotion, &Self::SetUpSlowMotion},
    {&Self::Run, &Self::SetUpRun},
    {&Self::ZoomIn, &Self::SetUpZoomIn},
    {&Self::StealthAttack, &Self::SetUpStealthAttack},
    {&Self::MeeleAttack, &Self::SetUpMeeleAttack},
    {&Self::GoToCover, &Self::SetUpGoToCover},
    {&Self::GameComplete, &Self::SetUpGameComplete},
};

void TutorialHandling::OnStart() {
    Show(DeactiveObj, false);
    if (TextObj) {
        if (const Ref<SoundSource> typing = TextObj->Get<SoundSource>()) typing->SetEnabled(true);
    }
    if (ParentTutorialObj) {
        if (ParentTutorialObj->parent()) ParentTutorialObj->parent()->SetActive(true);
        ParentTutorialObj->SetActive(true);
    }
    Instance = this;
    // OnlyOnce is static and outlives the object. Arming it here lets a step whose flag is already
    // set be set up in the first frame, whatever an earlier tutorial left behind.
    OnlyOnce = true;
    ShowIndicator(kDive, false);
    DeactiveObjs();
}

void TutorialHandling::OnFrame() {
    // The player has changed between keyboard and touch since the line was typed, so it is typed
    // again in the other wording. Calling Write and not Instruct keeps it from being spoken twice.
    // The key is empty until a first line has been written.
    if (!writtenKey_.empty() && Input::UsingKeyboard() != writtenForKeys_) Write(writtenSlot_, writtenKey_);
    for (const auto& [step, setUp] : kSteps) {
        if (!(this->*step)) continue;
        // Disarmed before the set-up runs, so the step is not set up again in the next frame. The
        // return below is taken even when nothing is armed: a step that waits for its pause still
        // blocks the ones after it in the table.
        if (OnlyOnce) {
            OnlyOnce = false;
            (this->*setUp)();
        }
        return;
    }
}

void TutorialHandling::OnlyOnceTrue() {
    // Advance sets the new flag before it calls this, so the flags tested belong to the step being
    // entered. The pause comes before that step's set-up: 3 seconds before GetUpButton, 9 before
    // SlowMotion with the dog and 1 without, 4 before GameComplete.
    const float delay = GetUpButton    ? kRearmAfterGetUp
                        : SlowMotion   ? (Dog ? kRearmForTheDog : kRearm)
                        : GameComplete ? kRearmAfterCover
                                       : kRearm;
    Schedule(&TutorialHandling::OnlyOncetrue, delay);
}

void TutorialHandling::GameCompleteFunc() {
    GoToCover = false;
    GameComplete = true;
    // Armed directly and not through OnlyOnceTrue, so the last step is set up without the 4 second
    // pause.
    OnlyOnce = true;
}

// The dog is the player's child just long enough to be placed in his axes; then it walks by itself
// again.
void TutorialHandling::AdjustDogPos() {
    DogBehindPlayer(kDogStepHeel);
    ReleaseDog();
}

void TutorialHandling::DeactiveObjs() {
    Show(AllObjs, false);
}

void TutorialHandling::DeactiveAllHands() {
    Show(HandsObj, false);
}

void TutorialHandling::MoveTheJoystickFunc() {
    // Does nothing unless a set-up is due. It then uses up the arming itself, so OnFrame does not
    // run the full, spoken set-up as well.
    if (!OnlyOnce) return;
    Write(0, "movethejoystick");
    ShowIndicator(kStickHint, true);
    Animate(kStickHint, true, "MoveTheJoystick");
    OnlyOnce = false;
}

void TutorialHandling::ZoomInFunc() {
    Write(10, "presszoombutton");
    Animate(kRunButton, false);
    ResetTint(kRunButton);
    Animate(kZoom, true);
    OnlyOnce = false;
}

void TutorialHandling::SetUpMoveTheJoystick() {
    DeactiveObjs();
    // The weapon panel and the previous-weapon button stay hidden from here until
    // SetUpChangeWeapon shows them.
    ShowIndicator(kWeaponPanel, false);
    ShowIndicator(kPreviousWeapon, false);
    Instruct(0, "movethejoystick");
    ShowIndicator(kStickHint, true);
    ShowIndicator(kStick, true);
    Animate(kStickHint, true, "MoveTheJoystick");
}

void TutorialHandling::SetUpDragTheFinger() {
    DeactiveObjs();
    Instruct(1, "dragthefinger");
    ShowIndicator(kStickHint, false);
    ShowIndicator(kLookHint, true);
    Animate(kLookHint, true, "PointingHand");
    ShowIndicator(kStick, true);
}

// Runs for both shooting steps. Resetting the second pistol matters when the two-gun step came
// before; otherwise it changes nothing that a step has highlighted.
void TutorialHandling::SetUpShootTheTarget() {
    DeactiveAllHands();
    // Shown before DeactiveObjs hides AllObjs, so a hand must not be in that list too, or it would
    // vanish at once.
    ShowHand(0);
    DeactiveObjs();
    Instruct(3, "pressfirebutton");
    ShowIndicator(kStickHint, false);
    ShowIndicator(kLookHint, false);
    Animate(kSecondPistol, false);
    ResetSize(kSecondPistol);
    ResetTint(kSecondPistol);
    ShowIndicator(kFire, true);
    Animate(kFire, true, "FireButtonScalling");
}

void TutorialHandling::SetUpTwoGunAndFire() {
    DeactiveAllHands();
    ShowHand(1);
    DeactiveObjs();
    // Keeps a shot still held from the shooting step from running on into this one.
    ReleaseFire();
    DeactiveObjs();
    Instruct(4, "presstwogunbutton");
    ShowIndicator(kStickHint, false);
    ShowIndicator(kLookHint, false);
    ResetSize(kFire);
    Animate(kFire, false);
    ResetTint(kFire);
    ShowIndicator(kSecondPistol, true);
    Animate(kSecondPistol, true, "SecondGunScalling");
}

void TutorialHandling::SetUpJumpButton() {
    DeactiveAllHands();
    ShowHand(2);
    DeactiveObjs();
    ReleaseFire();
    DeactiveObjs();
    ShowIndicator(kDive, true);
    Instruct(5, "pressjumpbutton");
    ResetSize(kFire);
    Animate(kFire, false);
    ResetTint(kFire);
    Animate(kSecondPistol, false);
    ResetSize(kSecondPistol);
    ResetTint(kSecondPistol);
    ShowIndicator(kDive, true);
    Animate(kDive, true, "FireButtonScalling");
}

void TutorialHandling::SetUpGetUpButton() {
    DeactiveObjs();
    // The zoom step writes to slot 10 as well. That does no harm, because a slot is filled again
    // each time its instruction is written.
    Instruct(10, "pressgetubbutton");
    Animate(kDive, false);
    ResetTint(kDive);
    ResetSize(kDive);
    ShowIndicator(kGetUp, true);
    Animate(kGetUp, true);
}

void TutorialHandling::SetUpChangeWeapon() {
    DeactiveAllHands();
    DeactiveObjs();
    ShowHand(3);
    DeactiveObjs();
    ShowIndicator(kWeaponPanel, true);
    ShowIndicator(kPreviousWeapon, true);
    Animate(kDive, false);
    ResetTint(kDive);
    ResetSize(kDive);
    Instruct(6, "pressswitchbutton");
    Animate(kGetUp, false);
    ResetTint(kGetUp);
    ResetSize(kGetUp);
    ResetSize(kFire);
    Animate(kFire, false);
    ResetTint(kFire);
    OnlyOnce = false;
    ShowIndicator(kReload, true);
    ShowIndicator(kNextWeapon, true);
    Animate(kNextWeapon, true);
    // No set-up raises this alpha again, so the look hint stays invisible from here on even if its
    // object is shown.
    SetImageAlpha(kLookHint, 0);
    ShowIndicator(kLookHint, false);
    if (AllObjs.size() > 1 && AllObjs[1]) {
        if (const Ref<Image> image = AllObjs[1]->Get<Image>()) image->SetEnabled(false);
    }
}

void TutorialHandling::SetUpDogAttackButton() {
    DeactiveObjs();
    DeactiveAllHands();
    ShowHand(4);
    DeactiveObjs();
    SetImageAlpha(kLookHint, 0);
    // Takes the sights and both fire buttons away so that the dog has to make the attack.
    // SetUpSlowMotion brings them back.
    for (const size_t index : {kSights, kFire, kSecondFire}) ShowIndicator(index, false);
    Show(EnemyForDogAttack, true);
    if (DogScript::Instance) Schedule(&TutorialHandling::AdjustDogPos, kDogPlaceDelay);
    PlayerToPractice();
    Instruct(7, "pressdogbutton");
    Animate(kNextWeapon, false);
    ResetTint(kNextWeapon);
    ResetSize(kNextWeapon);
    ResetPlace(kNextWeapon);
    ShowIndicator(kDogButton, true);
    Animate(kDogButton, true);
    OnlyOnce = false;
    ReleaseDog();
}

void TutorialHandling::SetUpSlowMotion() {
    ReleaseDog();
    DeactiveObjs();
    DeactiveAllHands();
    ShowHand(5);
    DeactiveObjs();
    for (const size_t index : {kSights, kFire, kSecondFire}) ShowIndicator(index, true);
    Instruct(8, "pressslowbutton");
    // The step before this one depends on the level: the dog's where there is a dog, else the
    // weapon change. The button highlighted there is the one to calm down.
    if (Dog) {
        Animate(kDogButton, false);
        ResetTint(kDogButton);
    } else {
        Animate(kNextWeapon, false);
        ResetTint(kNextWeapon);
    }
    ShowIndicator(kSlowMotion, true);
    Animate(kSlowMotion, true);
}

void TutorialHandling::SetUpRun() {
    DeactiveObjs();
    DeactiveAllHands();
    ShowHand(6);
    ReleaseFire();
    DeactiveObjs();
    Instruct(9, "pressrunbutton");
    Animate(kSlowMotion, false);
    ResetTint(kSlowMotion);
    ResetSize(kSlowMotion);
    ShowIndicator(kRunButton, true);
    Animate(kRunButton, true);
}

void TutorialHandling::SetUpZoomIn() {
    DeactiveObjs();
    DeactiveAllHands();
    ShowHand(6);
    ShowHand(7);
    DeactiveObjs();
    Instruct(10, "presszoombutton");
    // Both the slow-motion and the run button are reset, so this step can follow either of theirs.
    Animate(kSlowMotion, false);
    ResetTint(kSlowMotion);
    ResetSize(kSlowMotion);
    ResetSize(kRunButton);
    Animate(kRunButton, false);
    ResetTint(kRunButton);
    ShowIndicator(kZoom, true);
    Animate(kZoom, true);
}

void TutorialHandling::SetUpStealthAttack() {
    DeactiveObjs();
    Show(Friendly, false);
    DeactiveAllHands();
    ShowHand(8);
    DeactiveObjs();
    // The order matters: the dog is first attached to the player, then he is moved and takes it
    // along, and only then is it released. Released earlier, it would stay behind at the old
    // place.
    DogBehindPlayer(kDogHeel);
    PlayerToPractice();
    ReleaseDog();
    Show(EnemyForStealthAttack, true);
    ShowIndicator(kSecondFire, false);
    ShowIndicator(kFire, false);
    // The dog button is not hidden but loses its picture and its presses. No set-up here switches
    // them on again.
    if (Object* dogButton = Indicator(kDogButton)) {
        if (const Ref<Image> image = dogButton->Get<Image>()) image->SetEnabled(false);
        if (const Ref<Button> button = dogButton->Get<Button>()) button->SetEnabled(false);
    }
    ResetTint(kDogButton);
    ResetSize(kDogButton);
    Instruct(11, "pressstealthbutton");
    ResetSize(kZoom);
    Animate(kZoom, false);
    ResetTint(kZoom);
    Animate(kStealthButton, true);
}

void TutorialHandling::SetUpMeeleAttack() {
    DeactiveObjs();
    Show(Friendly, false);
    DeactiveAllHands();
    ShowHand(9);
    DeactiveObjs();
    DogBehindPlayer(kDogHeel);
    Show(EnemyForMeeleAttack, true);
    if (const Ref<MeleeAttack> melee = MeleeAttack::Instance) {
        // The attack is given its target here, so the button shown next is meant for this step's
        // enemy.
        melee->Target = EnemyForMeeleAttack;
        Show(melee->MeleeAttackButton, true);
    }
    PlayerToPractice();
    ReleaseDog();
    Animate(kSecondFire, false);
    Instruct(12, "pressmeelebutton");
    ResetSize(kSecondFire);
    Animate(kMeleeButton, true);
}

void TutorialHandling::SetUpGoToCover() {
    DeactiveObjs();
    DogBehindPlayer(kDogHeel);
    PlayerToPractice();
    ReleaseDog();
    Show(CoverObj, true);
    Instruct(13, "pressgotocover");
    // Six seconds after the set-up the tutorial moves on by itself.
    Schedule(&TutorialHandling::GameCompleteFunc, kCoverSeconds);
}

// The GameComplete flag stays set afterwards, so it is the disarmed OnlyOnce that keeps the level
// from being completed again in each frame.
void TutorialHandling::SetUpGameComplete() {
    DeactiveObjs();
    if (GameOverAndCompleteHandler::Instance) GameOverAndCompleteHandler::Instance->GameCompleteFunc();
}

void TutorialHandling::Instruct(size_t slot, std::string_view key) {
    Write(slot, key);
    if (Localize::currentLanguage == "English") {
        // Cuts off an earlier instruction that may still be speaking. What is spoken is the text
        // Write has just stored, so with a keyboard it names the keys.
        Speech::Silence();
        Speech::Speak(Text.at(slot));
    }
}

void TutorialHandling::Write(size_t slot, std::string_view key) {
    writtenSlot_ = slot;
    writtenKey_ = key;
    // Remembered for OnFrame, which compares it with the current input to see when the line must
    // change.
    writtenForKeys_ = Input::UsingKeyboard();
    const std::string line = LineFor(key);
    const Ref<Localize> localize = Get<Localize>();
    // A Localize on this object is preferred, with the static lookup as the fallback. A slot of 14
    // or more throws here, so the plain index below is already checked.
    Text.at(slot) = localize ? localize->LocalizeText(line) : Localize::GetLocalizedString(line);
    if (!TextObj) return;
    if (const Ref<TypeWriterEffect> typewriter = TextObj->Get<TypeWriterEffect>()) {
        typewriter->ShowText(Text[slot], TextObj->Get<Label>());
    }
}

// With a keyboard in use, "pressfirebutton" becomes "pressfirebutton_keys" if that key has a text.
// An empty result counts as no such line, and the plain key is used.
std::string TutorialHandling::LineFor(std::string_view key) {
    if (Input::UsingKeyboard()) {
        std::string keys = Concat(key, kKeysSuffix);
        if (!Localize::GetLocalizedString(keys).empty()) return keys;
    }
    return std::string(key);
}

// Null for a number past the end of the list or an empty place in it. The helpers below then do
// nothing, so a level may leave out buttons it does not use.
Object* TutorialHandling::Indicator(size_t index) const {
    return index < TutorialObjs.size() && TutorialObjs[index] ? TutorialObjs[index].get() : nullptr;
}

void TutorialHandling::ShowIndicator(size_t index, bool shown) const {
    if (Object* indicator = Indicator(index)) indicator->SetActive(shown);
}

void TutorialHandling::ShowHand(size_t index) const {
    if (index < HandsObj.size()) Show(HandsObj[index], true);
}

// Switching the clips off does not put the button back as it was, which is why the set-ups call
// ResetTint and ResetSize next to it. Without a clip name the player is enabled and nothing is
// chosen for it.
void TutorialHandling::Animate(size_t index, bool on, std::string_view clip) const {
    Object* indicator = Indicator(index);
    const Ref<ClipPlayer> clips = indicator ? indicator->Get<ClipPlayer>() : nullptr;
    if (!clips) return;
    clips->SetEnabled(on);
    if (on && !clip.empty()) clips->Play(clip);
}

void TutorialHandling::ResetTint(size_t index) const {
    Object* indicator = Indicator(index);
    const Ref<Image> image = indicator ? indicator->Get<Image>() : nullptr;
    // Replaces the alpha along with the tint, so on the same button it would undo SetImageAlpha.
    if (image) image->color = kWhite;
}

void TutorialHandling::ResetSize(size_t index) const {
    if (Object* indicator = Indicator(index)) indicator->SetLocalScale(Vec3{1});
}

void TutorialHandling::ResetPlace(size_t index) const {
    if (Object* indicator = Indicator(index)) indicator->SetLocalPosition({});
}

void TutorialHandling::SetImageAlpha(size_t index, float alpha) const {
    Object* indicator = Indicator(index);
    const Ref<Image> image = indicator ? indicator->Get<Image>() : nullptr;
    if (image) image->color.a = alpha;
}

void TutorialHandling::ReleaseFire() {
    FireButton::Fire = false;
    if (StateManager::Instance) StateManager::Instance->Shoot = false;
}

void TutorialHandling::DogBehindPlayer(Vec3 place) {
    const Ref<DogScript> dog = DogScript::Instance;
    if (!dog || !PlayerControl::Instance) return;
    // The agent steers the dog by itself, so it is stopped before the dog is placed by hand.
    if (dog->agent) dog->agent->SetEnabled(false);
    dog->object().SetParent(PlayerControl::Instance->object());
    dog->object().SetPosition({});
    dog->object().SetLocalPosition(place);
}

void TutorialHandling::ReleaseDog() {
    const Ref<DogScript> dog = DogScript::Instance;
    if (!dog) return;
    // Detached before the agent starts again, so that the dog does not walk while it is still
    // carried by the player.
    dog->object().SetParent(nullptr);
    if (dog->agent) dog->agent->SetEnabled(true);
}

void TutorialHandling::PlayerToPractice() {
    if (PlayerControl::Instance) PlayerControl::Instance->object().SetPosition(kPracticePosition);
}

}  // namespace bw
