/*
 * Runs a carousel of any length with two cards: one is in the centre while the other waits to be
 * filled and slid in. Counter names the chapter and FirstButtonAtCenter tells which card shows it.
 * A move first changes Counter, then dresses the waiting card, plays both clips and at last swaps
 * the roles. LevelButtonHandler reads the same Counter when play is pressed.
 */
#include "game/frontend/chapters/stages_selection_with_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/platform/preferences.h"
#include "engine/text/arabic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/common/preference_keys.h"
#include "game/frontend/chapters/chapters.h"
#include "game/frontend/menu_feedback.h"
#include "game/level/services/localize.h"
#include "game/level/story/type_writer_effect.h"

namespace bw {
namespace {

constexpr float kNumberDelay = 0.4f;
constexpr float kArrowsHiddenSeconds = 1;

Image& PictureOf(const Object& card) {
    return *card.child(0).child(0).Get<Image>();
}

Label& NumberOf(const Object& card) {
    return *card.child(0).child(1).child(0).Get<Label>();
}

Label& TitleOf(const Object& card) {
    return *card.child(1).child(0).Get<Label>();
}

// The label's Localize is returned, not its Label, since the text is set by key.
Localize& PlayLabelOf(const Object& card) {
    return *card.child(2).child(0).Get<Localize>();
}

Object& LockOf(const Object& card) {
    return card.child(3);
}

/// Only two languages show a number.
std::string NumberText(int chapter) {
    // Digits in Arabic go through the same preparation as other Arabic text. The remaining
    // languages get a single space, which blanks the label.
    if (Localize::curLanguage == NameOf(Language::Arabic)) return PrepareArabic(ToText(chapter));
    return Localize::curLanguage == NameOf(Language::English) ? ToText(chapter) : " ";
}

}  // namespace

// The writer must be found first, because focusing on a card types its title at once.
void StagesSelectionWithAnimation::OnStart() {
    typeWriterEffect = Get<TypeWriterEffect>();
    StartFocusOnLevelNewlyActivated();
    ShowArrows();
}

// Searches down from the last level for the highest completed one. If that is level 3, Counter
// stops at 3, the card of level 4; with none completed it stops at 0, and with the last level
// completed it stays on the closing card. Gaps further down don't matter.
void StagesSelectionWithAnimation::StartFocusOnLevelNewlyActivated() {
    Schedule(&StagesSelectionWithAnimation::NumberOfChaper, kNumberDelay);
    Counter = kLevelCount;
    while (Counter > 0 && !IsLevelCompleted(Counter)) --Counter;
    PictureOf(*FirstButton).sprite = PictureOf(*SecondButton).sprite = StagesTextures.at(Counter);
    // The card found is open by the rule of IsCardUnlocked: it is card 0, or the level before it
    // is completed.
    LockOf(*FirstButton).SetActive(false);
    FirstButtonLocalize();
}

// Everything up to the last line relies on FirstButtonAtCenter still describing the cards as they
// were before the move. Flipping it earlier would dress the card that is leaving and swap the
// clips.
void StagesSelectionWithAnimation::Move(int step, std::string_view leavingClip,
                                        std::string_view arrivingClip) {
    Click();
    // Stored before the lock is worked out, so that a step from card 0 to card 1 finds card 1
    // open.
    Preferences::WriteInt(Pref::SkipTutorial, 1);
    DeactiveButton();
    Counter = std::clamp(Counter + step, 0, lastCard());
    ShowArrows();
    LevelButtonHandling(Counter);
    centredCard().Get<ClipPlayer>()->Play(leavingClip);
    waitingCard().Get<ClipPlayer>()->Play(arrivingClip);
    FirstButtonAtCenter = !FirstButtonAtCenter;
}

void StagesSelectionWithAnimation::LevelButtonHandling(int counter) {
    LockUnlockHandling(counter);
    // NumberOfChaper writes to both cards, so the new number comes a little after the slide has
    // begun. It reads Counter when it runs, not when it is scheduled.
    Schedule(&StagesSelectionWithAnimation::NumberOfChaper, kNumberDelay);
    PictureOf(waitingCard()).sprite = StagesTextures.at(counter);
    TitleOf(waitingCard()).SetEnabled(true);
    TitleOf(centredCard()).SetEnabled(false);
    // The waiting card gets the title, hence the second one while the first is still in the
    // centre.
    FirstButtonAtCenter ? SecondButtonLocalize() : FirstButtonLocalize();
}

// The lock belongs to the arriving card, but SelectButton is shared by both and so follows
// whichever card is coming to the centre.
void StagesSelectionWithAnimation::LockUnlockHandling(int counter) {
    const bool unlocked = IsCardUnlocked(counter);
    LockOf(waitingCard()).SetActive(!unlocked);
    PlayLabelOf(waitingCard()).LocalizeText("select");
    SelectButton->SetActive(unlocked);
}

void StagesSelectionWithAnimation::TypeTitle(Object& card) {
    const std::string key = TitleKeyOfCard(Counter);
    Label& title = TitleOf(card);
    if (!key.empty()) typeWriterEffect->ShowText(title.Get<Localize>()->LocalizeText(key), title);
}

void StagesSelectionWithAnimation::NumberOfChaper() {
    const std::string number = NumberText(Counter + 1);
    NumberOf(*FirstButton).SetText(number);
    NumberOf(*SecondButton).SetText(number);
}

// The ends depend on the number of pictures: with 32 of them the next arrow goes away at Counter
// 31.
void StagesSelectionWithAnimation::ShowArrows() {
    PreviousButton->SetActive(Counter > 0);
    NextButton->SetActive(Counter < lastCard());
}

// Changes just the transparency. Whether an arrow is active at all remains up to ShowArrows.
void StagesSelectionWithAnimation::DeactiveButton() {
    SetArrowAlpha(0);
    Schedule(&StagesSelectionWithAnimation::ActiveButton, kArrowsHiddenSeconds);
}

// Both arrows end up with the previous arrow's colour, so a tint of the next arrow's own is lost.
void StagesSelectionWithAnimation::SetArrowAlpha(float alpha) {
    Image& previous = *PreviousButton->Get<Image>();
    NextButton->Get<Image>()->color = previous.color = previous.color.WithAlpha(alpha);
}

}  // namespace bw
