#pragma once

#include <array>
#include <span>

#include "engine/animation/detail/channels.h"
#include "engine/animation/graph.h"
#include "engine/animation/parameters.h"

namespace bw {

/// A Motion whose clips know their channels.
struct CompiledMotion {
    static constexpr size_t kMaxParts = 16;

    WiredClip wired;
    float speed = 1;
    std::vector<CompiledMotion> parts;
    std::vector<Vec2> places;
    ParameterName x, y;

    /// The share of each part; they add up to 1.
    std::array<float, kMaxParts> Shares(const Parameters& parameters) const;

    /// Calls `visit(wired, weight, speed)` for each end of the tree that has a say; `wired.clip` may be none.
    void VisitClips(const Parameters& parameters, auto&& visit, float weight = 1,
                    float outerSpeed = 1) const {
        if (parts.empty()) return visit(wired, weight, outerSpeed * speed);
        const auto shares = Shares(parameters);
        for (size_t i = 0; i < parts.size(); ++i) {
            if (shares[i] > 0) parts[i].VisitClips(parameters, visit, weight * shares[i], outerSpeed * speed);
        }
    }
};

struct CompiledTransition {
    Transition rule;
    int to = 0;
};

struct CompiledState {
    std::string name;
    CompiledMotion motion;
    std::vector<CompiledTransition> transitions;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;
};

struct CompiledLayer {
    LayerSettings settings;
    std::vector<CompiledState> states;
    std::vector<CompiledTransition> fromAnyState;

    /// -1 when there is none.
    int IndexOf(std::string_view state) const;
};

/// A Graph with every name resolved, so that a frame looks nothing up.
struct CompiledGraph {
    explicit CompiledGraph(const Graph& graph);

    std::vector<Channel> channels;
    std::vector<CompiledLayer> layers;
    std::vector<std::pair<ParameterName, float>> initialValues;
};

}  // namespace bw
