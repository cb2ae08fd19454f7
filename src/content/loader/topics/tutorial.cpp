#include "content/level/guide.h"
#include "content/loader/topics/topics.h"
#include "content/story/tutorial_hud.h"
#include "engine/core/strings.h"
#include "engine/ui/label.h"
#include "game/common/selected_level.h"
#include "game/level/services/localize.h"
#include "game/level/story/tutorial_handling.h"

namespace bw::Topics {
namespace {

/// Metres. Each lesson's soldier or cover stands close before the player, where a marker over it would stand
/// in the instruction: the cover 7 m off, the soldiers nearer.
constexpr float kGuideHiddenWithin = 9;

/// A soldier or a cover that the file has named, asleep until its step.
Ref<Object> TakeForStep(const LevelBuild& level, const Value& name) {
    if (!name) return nullptr;
    Object& taken = level.Named(name);
    taken.SetActive(false);
    return taken;
}

}  // namespace

void Tutorial(LevelBuild& level, const Value& value) {
    if (!value) return;
    if (level.number != kTutorialLevel)
        value.Fail(Concat("only level ", kTutorialLevel, " has the tutorial"));
    if (!level.player.onFoot) value.Fail("the tutorial teaches the player on foot");
    // Without its soldiers a takedown's step never passes, and the lesson of cover has nothing to walk to.
    for (const std::string_view key : {"stealth_attack", "melee_attack", "cover"}) {
        if (!value[key]) value.Fail(Concat("the tutorial needs \"", key, '"'));
    }

    Object& owner = level.root.AddChild("Instructor");
    owner.Add<Label>();  // Where each instruction is looked up; it is never drawn.
    owner.Add<Localize>();
    auto& tutorial = owner.Add<TutorialHandling>();

    const Ref<Object> dog = level.Find("dog");
    tutorial.Dog = static_cast<bool>(dog);
    if (dog && !value["dog_attack"])
        value.Fail("with the dog, the tutorial needs a soldier for \"dog_attack\"");
    if (!dog && value["dog_attack"]) value["dog_attack"].Fail("there is no dog to send at him");
    tutorial.EnemyForDogAttack = TakeForStep(level, value["dog_attack"]);
    tutorial.EnemyForStealthAttack = TakeForStep(level, value["stealth_attack"]);
    tutorial.EnemyForMeeleAttack = TakeForStep(level, value["melee_attack"]);
    tutorial.CoverObj = TakeForStep(level, value["cover"]);
    tutorial.Friendly = level.Find("ally");

    // Each shows once its step has woken it.
    Object& guide = BuildGuide({{tutorial.CoverObj},
                                {tutorial.EnemyForDogAttack},
                                {tutorial.EnemyForStealthAttack},
                                {tutorial.EnemyForMeeleAttack}},
                               *level.player.root);
    guide.Get<Guide>()->hiddenWithin = kGuideHiddenWithin;
    guide.SetParent(level.root);

    const Ref<Object> dogButton = dog ? level.player.controls->FindDescendant("Dog") : nullptr;
    Object& canvas = BuildTutorialHud(tutorial, level.player.onFoot->hud, dogButton);
    canvas.SetParent(level.root);
    level.hud.emplace_back(canvas);
}

}  // namespace bw::Topics
