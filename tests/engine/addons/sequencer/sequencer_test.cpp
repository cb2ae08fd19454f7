/*
 * Checks that a sequencer shows each child during its own span of time, and that stopping it
 * freezes what is shown.
 */
#include "engine/addons/sequencer/sequencer.h"

#include "support/world_test.h"

namespace bw {
namespace {

using Sequencers = WorldTest;

TEST_F(Sequencers, SwitchObjectsOnAndOffInTimeUntilStopped) {
    Object& owner = Object::Make("Cutscene");
    owner.SetActive(false);
    auto& sequencer = owner.Add<Sequencer>();
    for (const auto& [name, from, until] :
         {std::tuple("a", 0.0f, 1.0f), {"b", 1, 2}, {"c", 1, kInfinity}, {"d", 3, 4}}) {
        sequencer.spans.push_back({owner.AddChild(name), from, until});
        owner.children().back()->SetActive(false);
    }
    const auto shown = [&] {
        std::string names;
        for (const Object* child : owner.children()) names += child->active() ? child->name() : "";
        return names;
    };

    // These five seconds pass while the owner is off and must not count: time runs from its
    // activation.
    Play(5);
    owner.SetActive(true);
    EXPECT_EQ(shown(), "a");
    Play(1.5f);
    EXPECT_EQ(shown(), "bc");
    Play(1);
    EXPECT_EQ(shown(), "c");
    sequencer.Stop();
    // This reaches 3.5 s, when "d" would be showing if the sequencer still ran.
    Play(1);
    EXPECT_EQ(shown(), "c");
}

}  // namespace
}  // namespace bw
