/*
 * Builds a graph by appending states, transitions and layers, then compiles it into a form that
 * controllers share. To and FromAny return the object they were called on, so calls can be
 * chained, while Add and AddLayer return the new element.
 */
#include "engine/animation/graph.h"

#include "engine/animation/detail/compiled_graph.h"

namespace bw {

GraphState& GraphState::To(Transition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

GraphState& GraphState::To(std::string state, std::vector<Condition> when, float fade) {
    return To({.to = std::move(state), .when = std::move(when), .fade = fade});
}

GraphState& GraphState::Then(std::string state, float fade, float after) {
    // With no conditions, only `after` holds this back: at 0.9, a 2 second state moves on after
    // 1.8 seconds.
    return To({.to = std::move(state), .fade = fade, .after = after});
}

GraphState& GraphLayer::Add(std::string name, Motion motion) {
    states.push_back({.name = std::move(name), .motion = std::move(motion)});
    // The deque keeps this reference valid while more states are added.
    return states.back();
}

GraphLayer& GraphLayer::FromAny(Transition transition) {
    fromAnyState.push_back(std::move(transition));
    return *this;
}

GraphLayer& GraphLayer::FromAny(std::string state, std::vector<Condition> when, float fade) {
    return FromAny({.to = std::move(state), .when = std::move(when), .fade = fade});
}

GraphLayer& Graph::AddLayer(LayerSettings settings) {
    layers.push_back({.settings = std::move(settings)});
    return layers.back();
}

GraphPtr Graph::Share() const {
    return std::make_shared<const CompiledGraph>(*this);
}

GraphPtr GraphOfClips(const std::vector<ClipPtr>& clips, bool startEmpty) {
    Graph graph;
    GraphLayer& layer = graph.AddLayer();
    // Added ahead of the clips, because a layer starts in its first state.
    if (startEmpty) layer.Add("Empty");
    for (const ClipPtr& clip : clips) layer.Add(clip->name(), clip);
    return graph.Share();
}

}  // namespace bw
