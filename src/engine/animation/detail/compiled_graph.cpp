/*
 * Turns a Graph into a form with state names resolved to indices and clip tracks to channels,
 * throwing std::invalid_argument for a graph it cannot use. The work runs from graph to layers to
 * states and their motions, all adding to one channel table. In play only Shares and IndexOf are
 * left to call, and they rely on the checks made here.
 */
#include "engine/animation/detail/compiled_graph.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"

namespace bw {
namespace {

[[noreturn]] void Reject(std::string_view state, std::string_view problem) {
    throw std::invalid_argument(Concat("the animation state \"", state, "\" ", problem));
}

CompiledMotion CompileMotion(const Motion& motion, std::string_view state, std::vector<Channel>& channels) {
    if (!(motion.speed > 0)) Reject(state, "has a speed that is not above 0");
    // Shares works in an array of this fixed size.
    if (motion.parts.size() > CompiledMotion::kMaxParts) Reject(state, "has a blend of too many parts");
    CompiledMotion compiled{.speed = motion.speed, .places = motion.places, .x = motion.x, .y = motion.y};
    if (motion.clip) compiled.wired = Wire(motion.clip, channels);
    for (const Motion& part : motion.parts) compiled.parts.push_back(CompileMotion(part, state, channels));
    for (const Vec2& place : motion.places) {
        // Two equal places would make the distance between them 0, and Shares divides by its
        // square.
        if (std::ranges::count(motion.places, place) > 1) Reject(state, "blends two parts at one place");
    }
    return compiled;
}

std::vector<CompiledTransition> CompileTransitions(const std::vector<Transition>& rules,
                                                   const CompiledLayer& layer) {
    std::vector<CompiledTransition> compiled;
    for (const Transition& rule : rules) {
        compiled.push_back({rule, layer.IndexOf(rule.to)});
        // The error names the missing end state, not the state that the transition leaves.
        if (compiled.back().to < 0) Reject(rule.to, "is the end of a transition, but its layer lacks it");
    }
    return compiled;
}

CompiledLayer CompileLayer(const GraphLayer& source, std::vector<Channel>& channels) {
    if (source.states.empty()) throw std::invalid_argument("an animation layer has no state");
    CompiledLayer layer{.settings = source.settings};
    for (const GraphState& state : source.states) {
        // Looks among the states added so far, so the second of two equal names is refused.
        if (layer.IndexOf(state.name) >= 0) Reject(state.name, "is twice in its layer");
        layer.states.push_back(
            {state.name, CompileMotion(state.motion, state.name, channels), {}, state.behaviours});
    }
    // A second pass, because a transition may lead to a state further down the list, whose index
    // exists only once all states are in.
    for (size_t i = 0; i < source.states.size(); ++i) {
        layer.states[i].transitions = CompileTransitions(source.states[i].transitions, layer);
    }
    layer.fromAnyState = CompileTransitions(source.fromAnyState, layer);
    return layer;
}

}  // namespace

// Gradient bands: a part's influence falls from 1 at its own place to 0 at each other's, and the least of
// these counts. On a line that is the plain blend of two neighbours.
std::array<float, CompiledMotion::kMaxParts> CompiledMotion::Shares(const Parameters& parameters) const {
    const Vec2 point{parameters.Get(x), parameters.Get(y)};
    std::array<float, kMaxParts> shares{};
    float total = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        shares[i] = 1;
        for (size_t other = 0; other < places.size(); ++other) {
            if (other == i) continue;
            const Vec2 way = places[other] - places[i];
            // With places 0, 1 and 3 on a line and the point at 1.5, the part at 1 gets 1 - 1/4 =
            // 0.75, the part at 3 gets 1 - 3/4 = 0.25, and the part at 0 falls below 0 and is
            // clamped.
            const float influence = 1 - glm::dot(point - places[i], way) / glm::dot(way, way);
            shares[i] = std::min(shares[i], Saturate(influence));
        }
        // A damped parameter never quite arrives; do not sample a clip for that remainder.
        constexpr float kNegligible = 1e-3f;
        // Done before the sum, so the remaining shares still add up to 1. VisitClips passes over a
        // share of 0.
        if (shares[i] < kNegligible) shares[i] = 0;
        total += shares[i];
    }
    // Off a line the least influences need not add up to 1: in the middle of a unit square each
    // corner gets 0.5, and dividing by the total of 2 makes that 0.25.
    for (float& share : shares) share /= total;
    return shares;
}

int CompiledLayer::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &CompiledState::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

CompiledGraph::CompiledGraph(const Graph& graph) : initialValues(graph.initialValues) {
    // One table for all layers, so a channel index means the same thing in each of them.
    for (const GraphLayer& layer : graph.layers) layers.push_back(CompileLayer(layer, channels));
}

}  // namespace bw
