#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace bw {

class UiGroup;

/// A link of the chain of menu panels. It fades its UiGroup into view, holds for `time`, waits for
/// `StartFadeIn`, fades away, and then follows the first of its flags that is set and clears it.
class FadeCanvas final : public Component {
public:
    /// A panel of this name picks its own way on when it is created: a new player's leads past the
    /// difficulty and graphics panels.
    static constexpr std::string_view kShopName = "WeaponSelection";
    /// A panel of this name never fades away. After its hold it loads the chosen level.
    static constexpr std::string_view kLevelLoadingName = "LoadingLevelSelection";

    float Speed = 1;  ///< Of the fades and of the hold's count.
    bool BeforeLoadingToLoading = false;
    bool LoadingToMenu = false;
    bool MenuToLevelSelection = false;
    bool LevelSelectionToWeaponSelection = false;
    bool LevelSelectionToLoading = false;
    bool WeaponSelectionToLoading = false;
    bool WeaponSelectionToDifficulty = false;
    bool DifficultyToGraphicQuality = false;
    bool GraphicQualityToLoading = false;
    bool LoadingToLevel = false;
    float time = 0;
    bool FadeOutBool = true;   ///< The panel is still appearing.
    bool StartFadeIn = false;  ///< Leave, once the hold is over.
    Ref<Object> MainMenu, LevelSelection, WeaponSelection, DifficultySelection, GraphicQualitySelection,
        LoadingLevel;

    /// One frame's worth of appearing.
    void FadeOut();
    /// One frame's worth of disappearing.
    void FadeIn();
    /// Readies the panel to be shown anew. The flags stay.
    void OriginalState();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// False when no flag is set.
    bool OpenNext();

    float defaulttime = 0;
    Ref<UiGroup> canvas;
};

}  // namespace bw
