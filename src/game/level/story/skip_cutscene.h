#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// The switch from a level's cutscene to what follows it. The Skip button is offered once the cutscene has
/// been started before, or the level completed.
class SkipCutscene final : public Component {
public:
    static constexpr std::array kLevels{2, 3, 4, 5, 6, 7, 8, 9, 11};

    /// Hidden, in the order of kLevels.
    std::array<Ref<Object>, kLevels.size()> LevelsCutsceneSkipButtons;
    std::vector<Ref<Object>> ObjectWhichYouWantToDeactive;
    std::vector<Ref<Object>> ObjectWhichYouWantToActive;

    /// The level's place in kLevels; none for a level without a cutscene.
    static std::optional<size_t> SlotOf(int level);

    void SkipCutsceneFunc();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Makes the switch when it starts: the cutscene shows its object at the end.
class CallingSkipButtonFunction final : public Component {
public:
    Ref<Object> SkipFunctionObj;

private:
    void OnStart() override { SkipFunctionObj->Get<SkipCutscene>()->SkipCutsceneFunc(); }
};

}  // namespace bw
