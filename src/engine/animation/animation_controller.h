#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animated.h"
#include "engine/animation/ik_goals.h"
#include "engine/animation/parameters.h"
#include "engine/animation/skeleton.h"

namespace bw {

struct CompiledGraph;

/// Runs a state graph (see graph.h) on its object and those below it.
///
/// Disabling it freezes it where it is. After its object was hidden, every layer starts afresh; parameters
/// and layer weights stay. Without a graph it only holds a skeleton and parameters.
class AnimationController final : public Animated {
public:
    std::shared_ptr<const CompiledGraph> graph;
    /// Needed for IK and bone(), and gives the pose of bones that no clip moves.
    SkeletonPtr skeleton;
    float speed = 1;
    /// Whether the travel of the first layer's clips moves this object.
    bool rootMotion = false;
    /// Write these in Component::OnIkPass.
    IkGoals ik;

    AnimationController();
    ~AnimationController() override;

    // Every parameter is a number, also flags (0 or 1) and integers. Any name can be set and read back,
    // whether the graph uses it or not; one never set reads 0.
    void Set(ParameterName name, float value) { parameters_.Set(name, value); }
    /// Moves a parameter toward `goal` for `elapsed` seconds; about two thirds of the way in `dampTime`.
    void Damp(ParameterName name, float goal, float dampTime, float elapsed);
    float Number(ParameterName name);
    int Integer(ParameterName name) { return Round(Number(name)); }
    bool Flag(ParameterName name) { return Number(name) != 0; }
    /// Stays set until a transition uses it.
    void Trigger(ParameterName name) { Set(name, 1); }
    void ClearTrigger(ParameterName name) { Set(name, 0); }

    // These act at the next animation step, on the first layer that has such a state unless one is given.
    // An unknown state is harmless.
    /// Cuts to a state; one that already plays goes on.
    void Play(std::string_view state, int layer = kAnyLayer) { Request(state, layer, 0, false); }
    /// Cuts to the start of a state, even if it already plays.
    void Replay(std::string_view state, int layer = kAnyLayer) { Request(state, layer, 0, true); }
    /// Cross-fades to a state; one that already plays goes on.
    void FadeTo(std::string_view state, float seconds, int layer = kAnyLayer) {
        Request(state, layer, seconds, false);
    }
    bool HasState(std::string_view state) const;

    // A layer that the graph lacks reads as empty and ignores writes.
    float Weight(int layer);
    /// Clamped to 0..1.
    void SetWeight(int layer, float weight);
    /// The state last entered; in a cross-fade, the one fading in.
    std::string_view StateName(int layer = 0);
    /// That state's time as a share of its length. It keeps growing past 1.
    float Progress(int layer = 0);
    bool IsFading(int layer = 0);

    /// None without a skeleton, or when it has no such bone.
    Ref<Object> bone(BoneRole role);

    static constexpr int kAnyLayer = -1;

private:
    struct Run;

    void OnDisabled() override;
    void Advance(float seconds) override;
    void Request(std::string_view state, int layer, float fade, bool restart);
    Run& run();

    Parameters parameters_;
    std::unique_ptr<Run> run_;
};

}  // namespace bw
