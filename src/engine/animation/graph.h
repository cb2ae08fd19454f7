#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/animation/state_behaviour.h"

namespace bw {

/// A test of one parameter.
struct Condition {
    enum class Test { Equal, Unequal, Above, Below, Triggered };

    ParameterName parameter;
    Test test = Test::Equal;
    float value = 0;
};

inline Condition IsOn(ParameterName flag) {
    return {flag, Condition::Test::Unequal, 0};
}
inline Condition IsOff(ParameterName flag) {
    return {flag, Condition::Test::Equal, 0};
}
inline Condition Equals(ParameterName name, float value) {
    return {name, Condition::Test::Equal, value};
}
inline Condition Differs(ParameterName name, float value) {
    return {name, Condition::Test::Unequal, value};
}
inline Condition Above(ParameterName name, float value) {
    return {name, Condition::Test::Above, value};
}
inline Condition Below(ParameterName name, float value) {
    return {name, Condition::Test::Below, value};
}
/// Taking the transition uses the trigger up, for all layers at the end of that frame's step.
inline Condition Triggered(ParameterName trigger) {
    return {trigger, Condition::Test::Triggered, 0};
}

/// A way into a state. A layer takes at most one a frame: the first that is open, those from any state
/// before the current state's own.
struct Transition {
    std::string to;
    std::vector<Condition> when;  ///< All must hold.
    float fade = 0.15f;           ///< Seconds; 0 cuts.
    /// Not before this progress of the state (1 is its end). Below 1 in a looping state: only as each
    /// pass goes by it.
    std::optional<float> after;
    /// A state's own transitions wait until it has faded in, and one from any state does not lead to a
    /// state that has not been left yet. An eager one does neither.
    bool eager = false;
};

struct GraphState {
    std::string name;
    Motion motion;
    std::vector<Transition> transitions;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;

    GraphState& To(Transition transition);
    GraphState& To(std::string state, std::vector<Condition> when, float fade = 0.15f);
    /// Goes on to `state` by itself, starting the fade at progress `after`.
    GraphState& Then(std::string state, float fade = 0.15f, float after = 0.9f);
    /// Adds a behaviour; each controller gets a copy of `prototype`.
    template <class T>
    GraphState& With(T prototype = {}) {
        behaviours.push_back([prototype] { return std::make_unique<T>(prototype); });
        return *this;
    }
};

struct LayerSettings {
    float weight = 1;  ///< At the start. The first layer always counts in full.
    /// The layer moves only these objects and all below them; when empty, everything.
    std::vector<std::string> mask;
    bool ikPass = false;
};

/// A state machine whose pose covers those of the layers before it, wherever its clips have tracks.
struct GraphLayer {
    LayerSettings settings;
    std::deque<GraphState> states;
    std::vector<Transition> fromAnyState;

    /// The layer starts in the first state added. One without a motion lasts a second and lets the
    /// layers below show.
    GraphState& Add(std::string name, Motion motion = {});
    GraphLayer& FromAny(Transition transition);
    GraphLayer& FromAny(std::string state, std::vector<Condition> when, float fade = 0.15f);
};

struct CompiledGraph;
/// A checked graph that any number of controllers can run.
using GraphPtr = std::shared_ptr<const CompiledGraph>;

/// The states of an animation controller. Parameters need no declaring.
///
///     Graph graph;
///     GraphLayer& body = graph.AddLayer({.ikPass = true});
///     body.Add("Move", BlendAlong("Forward", {{0, idle}, {1, run}})).To("Dive", {Triggered("Jump")});
///     body.Add("Dive", {dive, 1.2f}).With<Diving>().Then("Move");
///     body.Add("Dead", death);
///     body.FromAny("Dead", {IsOn("Die")});
///     controller.graph = graph.Share();
struct Graph {
    std::deque<GraphLayer> layers;
    /// Parameters that do not start at 0.
    std::vector<std::pair<ParameterName, float>> initialValues;

    GraphLayer& AddLayer(LayerSettings settings = {});
    /// Throws std::invalid_argument when a layer has no state, has two of one name, or a transition
    /// leads to a state that it lacks.
    GraphPtr Share() const;
};

/// A graph of one layer with a state for each clip, named after it. It starts in the first; with
/// `startEmpty` in a state "Empty" instead.
GraphPtr GraphOfClips(const std::vector<ClipPtr>& clips, bool startEmpty = false);

}  // namespace bw
