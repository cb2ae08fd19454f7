/*
 * Runs the state machine of one layer as a stack of takes, the newest at the back and fading in
 * over the older ones. ChooseTransition or Ask leaves a change in asked_; Advance uses it up,
 * enters the state, moves every take on and drops those that are fully covered. ChooseTransition
 * judges the stretch passed in the Advance before it, so it belongs ahead of the next one. AddPose
 * and Travelled then share the layer's weight out among the takes that are left.
 */
#include "engine/animation/detail/layer_run.h"

#include <algorithm>

#include "engine/animation/animation_controller.h"

namespace bw {
namespace {

constexpr float kEmptyStateSeconds = 1;

bool Holds(const Condition& condition, const Parameters& parameters) {
    const float value = parameters.Get(condition.parameter);
    switch (condition.test) {
        case Condition::Test::Equal: return value == condition.value;
        case Condition::Test::Above: return value > condition.value;
        case Condition::Test::Below: return value < condition.value;
        // Unequal and Triggered both end here: a trigger is tested against 0, so it holds while
        // its parameter is anything else.
        default: return value != condition.value;
    }
}

/// What a motion comes to under the present parameters.
struct Summary {
    float seconds = 0;
    const Clip* heaviest = nullptr;
};

Summary Summarise(const CompiledMotion& motion, const Parameters& parameters) {
    Summary summary;
    float greatest = 0;
    motion.VisitClips(parameters, [&](const WiredClip& wired, float weight, float speed) {
        // A clip of 2 seconds with weight 0.75 and one of 1 second at double speed with weight
        // 0.25 come to 1.5 + 0.125 = 1.625 seconds.
        summary.seconds += weight * (wired.clip ? wired.clip->length() : kEmptyStateSeconds) / speed;
        if (weight <= greatest) return;
        greatest = weight;
        summary.heaviest = wired.clip.get();
    });
    return summary;
}

}  // namespace

// The layer begins with a take that is not entered and a change to state 0, so that the first
// Advance runs that state's entry hooks. Until then ChooseTransition finds the change pending and
// tries no transition.
LayerRun::LayerRun(const CompiledLayer& layer, AnimationController& controller, const Parameters& parameters)
    : weight(Saturate(layer.settings.weight)),
      layer_(&layer),
      controller_(&controller),
      parameters_(&parameters),
      takes_(1),
      asked_(Change{}) {
    for (const CompiledState& state : layer.states) {
        auto& instances = behaviours_.emplace_back();
        for (const auto& make : state.behaviours) instances.push_back(make());
    }
}

void LayerRun::Ask(Change change) {
    // Asking for another state and then for the present one is a way to start it over.
    if (asked_ && (asked_->restart || asked_->state != change.state)) change.restart = true;
    asked_ = change;
}

const Transition* LayerRun::ChooseTransition() {
    const Take& current = takes_.back();
    // A request for the state that already runs is dropped here, or it would keep the transitions
    // below from being tried.
    if (asked_ && !asked_->restart && asked_->state == current.state && current.entered) asked_.reset();
    if (asked_) return nullptr;

    const auto take = [&](const CompiledTransition& transition) {
        // Restart is set because a transition may lead back to the current state, which Advance
        // would otherwise take for nothing to do.
        asked_ = Change{transition.to, transition.rule.fade, true};
        return &transition.rule;
    };
    for (const CompiledTransition& transition : layer_->fromAnyState) {
        if ((transition.rule.eager || !IsEntered(transition.to)) && IsOpen(transition.rule))
            return take(transition);
    }
    for (const CompiledTransition& transition : stateOf(current).transitions) {
        if ((transition.rule.eager || !fading()) && IsOpen(transition.rule)) return take(transition);
    }
    return nullptr;
}

bool LayerRun::IsEntered(int state) const {
    return std::ranges::any_of(takes_, [&](const Take& take) { return take.entered && take.state == state; });
}

bool LayerRun::IsOpen(const Transition& rule) const {
    if (!std::ranges::all_of(rule.when, [&](const Condition& test) { return Holds(test, *parameters_); }))
        return false;
    if (!rule.after) return true;
    const Take& current = takes_.back();
    const Clip* clip = Summarise(stateOf(current).motion, *parameters_).heaviest;
    // With `after` at 0.9, a looping clip opens the rule only in the step that goes by 0.9, 1.9
    // and so on. A clip that holds, or a state without one, keeps it open from 0.9 onward.
    const bool eachPass = *rule.after < 1 && clip && clip->ending() != Ending::Hold;
    return eachPass ? current.playhead.WentBy(*rule.after) : current.playhead.progress() >= *rule.after;
}

void LayerRun::Advance(float seconds) {
    // Emptied before any hook or cue runs, so that a change asked for during this step waits for
    // the next one.
    if (const std::optional<Change> change = std::exchange(asked_, {})) {
        const Take& current = takes_.back();
        if (change->restart || change->state != current.state || !current.entered) Enter(*change);
    }
    for (Take& take : takes_) MoveOn(take, seconds);
    DropCoveredTakes();
    for (const Take& take : takes_) {
        if (take.entered) RunHooks(take.state, &StateBehaviour::OnUpdate);
    }
}

void LayerRun::Enter(const Change& change) {
    // Only the state that is being faded from outlasts the new one's entry.
    for (Take& take : takes_) {
        if (change.fade <= 0 || &take != &takes_.back() || take.state == change.state) Leave(take);
    }
    if (change.fade <= 0) takes_.clear();
    // A cut has just cleared the stack, so its take starts out shown in full. Hence the bottom
    // take is always at 1, and MoveOn divides by a fade only when it is above 0.
    takes_.push_back(
        {.state = change.state, .fade = change.fade, .shown = takes_.empty() ? 1.0f : 0.0f, .entered = true});
    RunHooks(change.state, &StateBehaviour::OnEntry);
}

void LayerRun::Leave(Take& take) {
    if (std::exchange(take.entered, false)) RunHooks(take.state, &StateBehaviour::OnExit);
}

void LayerRun::MoveOn(Take& take, float seconds) {
    const Summary summary = Summarise(stateOf(take).motion, *parameters_);
    // Progress counts in shares of the motion's length: 0.1 seconds of a 2 second motion add 0.05.
    if (summary.seconds > 0) take.playhead.Advance(static_cast<double>(seconds) / summary.seconds);
    if (take.shown < 1) take.shown = MoveToward(take.shown, 1, seconds / take.fade);
    // The clips of a blend share their beats, so the cues of one are enough.
    if (take.entered && weight > 0 && summary.heaviest) {
        take.playhead.CallCues(*summary.heaviest, summary.heaviest->ending(), *controller_);
    }
}

void LayerRun::DropCoveredTakes() {
    // The search needs no bounds check, since the bottom take is shown in full.
    auto covering = takes_.end() - 1;
    while (covering->shown < 1) --covering;
    for (auto take = takes_.begin(); take != covering; ++take) Leave(*take);
    takes_.erase(takes_.begin(), covering);
}

void LayerRun::RunHooks(int state, void (StateBehaviour::*hook)(AnimationController&)) {
    for (const auto& behaviour : behaviours_[state]) {
        Guarded(*controller_, [&] { ((*behaviour).*hook)(*controller_); });
    }
}

/// Calls `visit(wired, playhead, weight)` for every clip that shows.
void LayerRun::VisitClips(auto&& visit) const {
    // At weight 1, a newest take shown at 0.25 gets 0.25, one below it shown at 0.5 gets 0.375,
    // and the bottom take gets the remaining 0.375.
    float uncovered = weight;
    for (auto take = takes_.rbegin(); take != takes_.rend() && uncovered > 0; ++take) {
        const float takeWeight = uncovered * take->shown;
        uncovered -= takeWeight;
        stateOf(*take).motion.VisitClips(*parameters_, [&](const WiredClip& wired, float share, float) {
            if (wired.clip) visit(wired, take->playhead, takeWeight * share);
        });
    }
}

void LayerRun::AddPose(PoseMixer& mixer) const {
    VisitClips([&](const WiredClip& wired, const Playhead& playhead, float share) {
        mixer.Add(wired, playhead.TimeIn(*wired.clip, wired.clip->ending()), share, mask);
    });
    mixer.CloseLayer();
}

Pose LayerRun::Travelled() const {
    Pose total;
    VisitClips([&](const WiredClip& wired, const Playhead& playhead, float share) {
        // The share of a clip that does not travel is not made up by the others, so a walk that is
        // half faded in over an idle clip moves half as far.
        if (!wired.clip->travels()) return;
        const Pose travelled = playhead.Travelled(*wired.clip);
        total.position += travelled.position * share;
        total.rotation *= Slerp(Quat{}, travelled.rotation, share);
    });
    return total;
}

}  // namespace bw
