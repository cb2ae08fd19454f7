#pragma once

#include <optional>

#include "engine/animation/detail/compiled_graph.h"
#include "engine/animation/detail/playhead.h"
#include "engine/animation/detail/pose_mixer.h"

namespace bw {

/// One layer of a graph as one controller runs it.
class LayerRun {
public:
    struct Change {
        int state = 0;
        float fade = 0;
        bool restart = false;
    };

    float weight;
    PoseMixer::Mask mask;

    LayerRun(const CompiledLayer& layer, AnimationController& controller, const Parameters& parameters);

    /// Takes the place of any change asked for before, and happens in the next Advance.
    void Ask(Change change);
    /// Unless a change is asked for, asks for the first open transition and returns it.
    const Transition* ChooseTransition();
    /// Changes state, moves time on, and runs the hooks and cues.
    void Advance(float seconds);
    void AddPose(PoseMixer& mixer) const;
    /// The root motion of the last Advance.
    Pose Travelled() const;

    const CompiledLayer& layer() const { return *layer_; }
    std::string_view stateName() const { return stateOf(takes_.back()).name; }
    float progress() const { return static_cast<float>(takes_.back().playhead.progress()); }
    bool fading() const { return takes_.size() > 1; }

private:
    /// One run through a state. Each fades in over all before it, which go once it shows in full; so a
    /// fade that is interrupted carries on underneath and nothing jumps.
    struct Take {
        int state = 0;
        float fade = 0;  ///< Seconds.
        float shown = 1;
        bool entered = false;  ///< Between the state's entry and exit hooks.
        Playhead playhead;
    };

    const CompiledState& stateOf(const Take& take) const { return layer_->states[take.state]; }
    bool IsEntered(int state) const;
    bool IsOpen(const Transition& rule) const;
    void Enter(const Change& change);
    void Leave(Take& take);
    void MoveOn(Take& take, float seconds);
    void DropCoveredTakes();
    void RunHooks(int state, void (StateBehaviour::*hook)(AnimationController&));
    void VisitClips(auto&& visit) const;

    const CompiledLayer* layer_;
    AnimationController* controller_;
    const Parameters* parameters_;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  ///< By state.
    std::vector<Take> takes_;                                               ///< Never empty.
    std::optional<Change> asked_;
};

}  // namespace bw
