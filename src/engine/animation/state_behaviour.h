#pragma once

namespace bw {

class AnimationController;

/// Code that rides on a state of a graph. Each controller has its own instance for each state.
///
/// The hooks run inside the animation step, on every layer whatever its weight. In a cross-fade the new
/// state is entered at the start and the old one left at the end; in a cut the old one is left first.
/// A state is always left before it is entered again.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnEntry(AnimationController& /*controller*/) {}
    /// Every frame between entry and exit.
    virtual void OnUpdate(AnimationController& /*controller*/) {}
    virtual void OnExit(AnimationController& /*controller*/) {}
};

}  // namespace bw
