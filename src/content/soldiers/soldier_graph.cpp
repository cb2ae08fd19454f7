/*
 * Builds the animation graph that soldiers with the same hold share. The first layer has one
 * locomotion state made of nested blends, steered by Readiness, Crouched, Pace and Turning,
 * besides falling, deaths and takedowns. The second layer covers the upper body with short actions
 * that fall back to an empty state. States made by AddLastState silence that second layer on
 * entry.
 */
#include "content/soldiers/soldier_graph.h"

#include <array>
#include <map>

#include "content/missions/companions/dog_bite.h"
#include "content/people/human_clips.h"
#include "content/people/human_skeleton.h"
#include "content/takedowns/takedown_states.h"
#include "game/soldiers/soldier_state_behaviours.h"

namespace bw {
namespace {

// Must match the order of the calls in SoldierGraph: the body layer is added first and has index
// 0, the arms come second.
constexpr int kArmsLayer = 1;

struct GestureState {
    std::string_view name;
    Action action;
};
/// In the order of Gesture.
constexpr std::array kGestures{
    GestureState{"Searching", Action::Search}, GestureState{"Signal", Action::Signal},
    GestureState{"Talk", Action::Talk},        GestureState{"WipeBrow", Action::WipeBrow},
    GestureState{"Stretch", Action::Stretch},
};

constexpr std::pair<const char*, Action> kDeaths[] = {
    {"CrouchDeath", Action::DeathCrouched},
    {"death_from_back_headshot", Action::DeathOnFace},
    {"death_from_front_headshot", Action::DeathOnBack},
    {"death_from_the_back", Action::DeathToKnees},
};

// Without this a reload or gesture under way would go on moving the arms of a dying man. Nothing
// here raises the weight again, so it suits only states he does not come back from.
class DropArms final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override { controller.SetWeight(kArmsLayer, 0); }
};

/// Each gait shows at the speed at which its feet do not slide.
Motion ByPace(Motion still, std::initializer_list<Gait> gaits, Hold hold, Carry carry) {
    std::vector<MotionOnLine> parts{{0, std::move(still)}};
    for (const Gait gait : gaits) parts.push_back({GaitSpeed(gait), GaitClip(gait, hold, carry)});
    return BlendAlong("Pace", std::move(parts));
}

// The pivot clip is blended in only while he stands upright at Pace 0. As he picks up speed or
// crouches, its share fades along with the standing pose.
Motion Carrying(Hold hold, Carry carry) {
    using enum Gait;
    const Motion standing =
        BlendAlong("Turning", {{0, GaitClip(Stand, hold, carry)}, {1, GaitClip(Pivot, hold, carry)}});
    return BlendAlong("Crouched",
                      {{0, ByPace(standing, {Walk, Trot, Jog, Run, Sprint}, hold, carry)},
                       {1, ByPace(GaitClip(Crouch, hold, carry), {CrouchWalk, CrouchSidle}, hold, carry)}});
}

void AddBodyLayer(Graph& graph, Hold hold) {
    GraphLayer& body = graph.AddLayer();
    // Whole numbers of Readiness are pure carries and the rest are mixtures: 1.5 is halfway
    // between Ready and Aimed. SoldierPoser moves the value along this same scale.
    body.Add("Locomotion", BlendAlong("Readiness", {{0, Carrying(hold, Carry::Relaxed)},
                                                    {1, Carrying(hold, Carry::Ready)},
                                                    {2, Carrying(hold, Carry::Aimed)}}))
        .To("Falling", {IsOn("onAir")});
    body.Add("Falling", ActionClip(Action::Fall, hold)).To("Locomotion", {IsOff("onAir")});
    for (const auto& [name, action] : kDeaths) AddLastState(body, name, ActionClip(action, hold));
    AddDogBiteState(body, hold);
    AddVictimStates(body, hold);
}

void AddArmsLayer(Graph& graph, Hold hold) {
    GraphLayer& arms = graph.AddLayer({.mask = Human::UpperBodyMask(), .ikPass = true});
    // Has no clip, which leaves the arms to the first layer. The actions below return here when
    // they are done.
    arms.Add("Free");
    arms.Add("Fire", ActionClip(Action::Fire, hold)).Then("Free", 0.1f);
    // Raising the gun to aim breaks off a reload. SoldierPoser starts one at a Readiness of 1 or
    // less, so the limit of 1.2 leaves a small margin against stopping it at once.
    arms.Add("Reload", ActionClip(Action::Reload, hold)).To("Free", {Above("Readiness", 1.2f)}).Then("Free");
    for (const auto& [name, action] : {std::pair{"Startle", Action::Startle}, {"Flinch", Action::Flinch}}) {
        arms.Add(name, ActionClip(action, hold)).Then("Free", 0.2f, 0.8f);
    }
    // No transition in this layer leads into a gesture: it has to be played by the name that
    // StateOf returns. Alert cuts it short.
    for (const GestureState& gesture : kGestures) {
        arms.Add(std::string(gesture.name), ActionClip(gesture.action, hold))
            .With<EnemyBasicGestureEnd>()
            .To("Free", {IsOn("Alert")})
            .Then("Free", 0.25f);
    }
    arms.FromAny({.to = "Fire", .when = {Triggered("Shoot")}, .fade = 0.03f, .eager = true});
    for (const char* name : {"Flinch", "Startle", "Reload"}) arms.FromAny(name, {Triggered(name)}, 0.1f);
}

}  // namespace

// The view points to a string literal in the table and stays valid for the whole run. A value
// beyond the table throws std::out_of_range.
std::string_view StateOf(Gesture gesture) {
    return kGestures.at(static_cast<size_t>(gesture)).name;
}

GraphState& AddLastState(GraphLayer& body, std::string name, Motion motion) {
    return body.Add(std::move(name), std::move(motion)).With<DropArms>();
}

GraphPtr SoldierGraph(Hold hold) {
    static std::map<Hold, GraphPtr> graphs;
    // A hold asked for the first time gets an empty entry, which is filled below. Should building
    // throw, the entry stays empty and the next call tries again.
    GraphPtr& shared = graphs[hold];
    if (!shared) {
        Graph graph;
        AddBodyLayer(graph, hold);
        AddArmsLayer(graph, hold);
        shared = graph.Share();
    }
    return shared;
}

}  // namespace bw
