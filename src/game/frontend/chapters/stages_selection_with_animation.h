#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace bw {

class TypeWriterEffect;

/// The carousel of chapters: two cards that take turns to slide in. Its object has a TypeWriterEffect.
///
/// A card has a ClipPlayer and these children: 0 holds the picture (0) and the holder (1) of the number's
/// label, 1 holds the title's label, 2 holds the play label, and 3 is the lock.
class StagesSelectionWithAnimation final : public Component {
public:
    /// The card in the centre.
    static inline int Counter = 0;

    Ref<Object> FirstButton, SecondButton;  ///< The cards.
    std::vector<SpritePtr> StagesTextures;
    Ref<Object> PreviousButton, NextButton;  ///< Each with an Image.
    bool FirstButtonAtCenter = true;
    Ref<Object> SelectButton;

    void NextButtonFunc() { Move(1, "CenterToRight", "LeftToCenter"); }
    void PreviousButtonFunc() { Move(-1, "CenterToLeft", "RightToCenter"); }

private:
    void OnStart() override;

    void StartFocusOnLevelNewlyActivated();
    void Move(int step, std::string_view leavingClip, std::string_view arrivingClip);
    /// Readies the card that is about to slide in.
    void LevelButtonHandling(int counter);
    void LockUnlockHandling(int counter);
    void FirstButtonLocalize() { TypeTitle(*FirstButton); }
    void SecondButtonLocalize() { TypeTitle(*SecondButton); }
    void TypeTitle(Object& card);
    void NumberOfChaper();
    void ShowArrows();
    void DeactiveButton();
    void ActiveButton() { SetArrowAlpha(1); }
    void SetArrowAlpha(float alpha);

    int lastCard() const { return static_cast<int>(StagesTextures.size()) - 1; }
    Object& centredCard() const { return *(FirstButtonAtCenter ? FirstButton : SecondButton); }
    Object& waitingCard() const { return *(FirstButtonAtCenter ? SecondButton : FirstButton); }

    Ref<TypeWriterEffect> typeWriterEffect;
};

}  // namespace bw
