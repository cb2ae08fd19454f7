/*
 * Makes a soldier's "DogBite" state out of two parts that share no data. A baked, looping
 * performance moves his body as if his left arm were being pulled about, while a state behaviour
 * stops his walking on entry and turns the whole soldier toward the dog on each update. The turn
 * depends on DogScript::Instance, so without a dog he struggles facing the way he already was.
 */
#include "content/missions/companions/dog_bite.h"

#include "content/people/motion/performance.h"
#include "content/people/motion/stances.h"
#include "content/soldiers/soldier_graph.h"
#include "engine/animation/animation_controller.h"
#include "engine/navigation/path_agent.h"
#include "engine/scene/clock.h"
#include "game/soldiers/companions/dog_script.h"

namespace bw {
namespace {

constexpr float kTurnSpeed = 600;
constexpr float kStruggleSeconds = 0.94f;

class FaceTheDog final : public StateBehaviour {
    // His brain may not be stepped for a while, and he would walk on.
    void OnEntry(AnimationController& controller) override { controller.Get<PathAgent>()->ClearPath(); }
    void OnUpdate(AnimationController& controller) override {
        if (!DogScript::Instance) return;
        Object& soldier = controller.object();
        const Quat toDog = LookAlong(Flat(DogScript::Instance->object().position() - soldier.position()));
        // The step is scaled by the frame time, so he turns equally fast at any frame rate.
        soldier.SetRotation(TurnToward(soldier.rotation(), toDog, kTurnSpeed * Clock::FrameTime()));
    }
};

Performance Struggle(Hold hold) {
    // The sign of `tug` picks the side he is dragged to; `blow` lifts the right arm's first angle
    // from 20 at 0 to 90 at 1.
    const auto pulled = [&](float tug, float blow) {
        return Standing(hold, Carry::Ready)
            .Hips({0.03f * tug, 0.87f, -0.1f + 0.04f * tug}, {6, 18, 0})
            .Plant(kLeftSide, {-0.18f, 0.18f}, 5)
            .Plant(kRightSide, {0.22f, -0.34f}, 40)
            .Trunk({12 + 8 * tug, 10, 7 * tug})
            .Gaze({26, -8 * tug, 0})
            .Arm(kRightSide, 20 + 70 * blow, 85, 38)
            .Grip(kLeftSide, {0.16f + 0.05f * tug, 1.12f, 0.44f}, {0, 75, -90})
            .Elbow(kLeftSide, {1, -0.4f, 0.6f});
    };
    // The first and last keys are the same pose, so the loop closes without a jump.
    return Through({{0, pulled(0, 0)},
                    {0.2f, pulled(1, 0.6f)},
                    {0.42f, pulled(-1, 1)},
                    {0.62f, pulled(0.7f, 0.2f)},
                    {0.78f, pulled(-0.6f, 0)},
                    {kStruggleSeconds, pulled(0, 0)}},
                   Ending::Loop);
}

}  // namespace

void AddDogBiteState(GraphLayer& body, Hold hold) {
    AddLastState(body, "DogBite", Struggle(hold).Bake("DogBite").Share()).With<FaceTheDog>();
}

}  // namespace bw
