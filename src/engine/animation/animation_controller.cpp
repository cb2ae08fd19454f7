/*
 * Drives an object from a compiled state graph. One step chooses transitions, advances the layers,
 * writes the blended pose, applies root motion and lastly runs the IK passes. What depends on one
 * graph sits in Run, which run() rebuilds on first use after the public graph pointer has changed;
 * parameters and skeleton sit outside it and outlive the swap. Requests for a state are handed to
 * a layer through Ask, while Advance does the moving.
 */
#include "engine/animation/animation_controller.h"

#include "engine/animation/detail/ik_rig.h"
#include "engine/animation/detail/layer_run.h"

namespace bw {
namespace {

// Keeps where the goals are and puts every member not named here back to its default, so a hook
// has to set its weights anew in each pass.
void ResetWeights(IkGoals& goals) {
    for (HandGoal* hand : {&goals.leftHand, &goals.rightHand}) {
        *hand = {.position = hand->position, .rotation = hand->rotation, .elbow = hand->elbow};
    }
    goals.look = {.point = goals.look.point};
}

}  // namespace

/// Everything that follows from one graph.
struct AnimationController::Run {
    GraphPtr graph;
    std::vector<LayerRun> layers;
    std::vector<const Transition*> taken;  ///< In this step.
    /// Hooks are running; another graph must wait until they are done.
    bool stepping = false;

    // The objects are looked for at the first step, when the tree is complete.
    bool bound = false;
    SkeletonPtr skeleton;
    PoseMixer mixer;
    IkRig rig;

    // Null for any index outside the layers, negative ones included; the public accessors rely on
    // this to ignore a layer that the graph lacks.
    LayerRun* layer(int index) { return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr; }

    void Bind(Object& root, const SkeletonPtr& wanted) {
        // The skeleton alone cannot tell whether binding was done, since it may rightly be null. A
        // change is noticed by pointer, not by content.
        if (bound && skeleton == wanted) return;
        bound = true;
        skeleton = wanted;
        mixer = {};
        mixer.Bind(root, graph->channels, skeleton.get());
        rig = skeleton ? IkRig(root, *skeleton) : IkRig();
        // Masks are asked of the mixer just bound, so this has to follow Bind and be repeated
        // whenever the mixer is replaced.
        for (LayerRun& each : layers) each.mask = mixer.MaskOf(root, each.layer().settings.mask);
    }

    /// Every layer sees a trigger before it is used up.
    void ChooseTransitions(Parameters& parameters) {
        taken.clear();
        for (LayerRun& each : layers) {
            if (const Transition* transition = each.ChooseTransition()) taken.push_back(transition);
        }
        // Clears only triggers that a taken transition tests; a trigger that nothing used stays
        // set for later steps.
        for (const Transition* transition : taken) {
            for (const Condition& condition : transition->when) {
                if (condition.test == Condition::Test::Triggered) parameters.Set(condition.parameter, 0);
            }
        }
    }

    void ShowPose(Parameters& parameters) {
        // Has to precede the mixer's Write; afterwards it would act on the fresh pose.
        rig.Undo();
        for (const LayerRun& each : layers) {
            // A layer at weight 0 adds no pose, but Advance has still moved it on, so it does not
            // stand still while faded out.
            if (each.weight > 0) each.AddPose(mixer);
        }
        // Parameters driven by clips are written here, after this step's transitions were chosen,
        // so conditions first see them in the next step.
        mixer.Write(graph->channels, PoseMixer::Release::ToRest, &parameters);
    }

    void MoveRoot(Object& root) const {
        // Needs at least one layer; Advance returns early when there is none.
        const Pose travelled = layers.front().Travelled();
        if (travelled.position == Vec3{} && travelled.rotation == Quat{}) return;
        // The travel is in the object's own axes, hence PointToWorld and the turn multiplied on
        // the right. Both arguments are worked out from the old placement before Place runs.
        root.Place(root.PointToWorld(travelled.position), root.rotation() * travelled.rotation);
    }

    // Goes through the layers in graph order. A layer's weight plays no part: one at 0 still gets
    // its pass if its settings ask for it.
    void RunIkPasses(const Object& root, IkGoals& goals) {
        for (int index = 0; index < std::ssize(layers); ++index) {
            if (!layers[index].layer().settings.ikPass) continue;
            ResetWeights(goals);
            root.Notify([&](Component& component) { component.OnIkPass(index); });
            rig.Solve(goals);
        }
    }
};

AnimationController::AnimationController() : run_(std::make_unique<Run>()) {}
AnimationController::~AnimationController() = default;

// Exponential approach, so the result does not depend on how the time is cut into steps. From 0
// toward 1 with `dampTime` 0.1 and `elapsed` 0.1 it gives 1 - e^-1, about 0.63. A `dampTime` of 0
// or less sets the goal at once.
void AnimationController::Damp(ParameterName name, float goal, float dampTime, float elapsed) {
    Set(name, dampTime > 0 ? Lerp(Number(name), goal, 1 - std::exp(-elapsed / dampTime)) : goal);
}

float AnimationController::Number(ParameterName name) {
    run();  // A new graph brings its initial values.
    return parameters_.Get(name);
}

bool AnimationController::HasState(std::string_view state) const {
    return graph && std::ranges::any_of(
                        graph->layers, [&](const CompiledLayer& layer) { return layer.IndexOf(state) >= 0; });
}

float AnimationController::Weight(int layer) {
    const LayerRun* found = run().layer(layer);
    return found ? found->weight : 0;
}

void AnimationController::SetWeight(int layer, float weight) {
    // Layer 0 keeps the weight of 1 that run() gave it.
    if (LayerRun* found = run().layer(layer); found && layer > 0) found->weight = Saturate(weight);
}

std::string_view AnimationController::StateName(int layer) {
    const LayerRun* found = run().layer(layer);
    return found ? found->stateName() : std::string_view();
}

float AnimationController::Progress(int layer) {
    const LayerRun* found = run().layer(layer);
    return found ? found->progress() : 0;
}

bool AnimationController::IsFading(int layer) {
    const LayerRun* found = run().layer(layer);
    return found && found->fading();
}

Ref<Object> AnimationController::bone(BoneRole role) {
    if (!skeleton) return nullptr;
    // The rig knows its bones only once Bind has run for this very skeleton. Before the first
    // step, or just after a change of skeleton, the bone is searched for by name instead.
    if (run_->skeleton == skeleton) return run_->rig.bone(role);
    const int index = skeleton->IndexOf(role);
    return index < 0 ? nullptr : object().FindDescendant(skeleton->bones[index].name);
}

// Switching off only the component returns at once and leaves the layers where they are. Uses
// `run_` directly, as a graph not yet taken up begins afresh anyway.
void AnimationController::OnDisabled() {
    if (object().activeInScene()) return;
    for (LayerRun& layer : run_->layers) layer.Ask({.restart = true});
}

void AnimationController::Advance(float seconds) {
    Run& current = run();
    if (current.layers.empty()) return;
    current.Bind(object(), skeleton);
    current.ChooseTransitions(parameters_);

    // From here hooks may run and assign another graph. The flag makes run() hand back this same
    // Run, so `current` and the loops over its layers stay valid; the new graph is taken up at the
    // next call after the step.
    current.stepping = true;
    // A negative speed counts as 0. Even then transitions are chosen and the pose is written.
    const float elapsed = seconds * std::max(speed, 0.0f);
    for (LayerRun& layer : current.layers) layer.Advance(elapsed);
    // A hook may have switched the controller off, to leave the body to physics or to other code.
    if (live()) {
        Guarded(*this, [&] { current.ShowPose(parameters_); });
        // Before the IK passes, so that OnIkPass finds the object where it stands at the end of
        // this step.
        if (rootMotion) current.MoveRoot(object());
        current.RunIkPasses(object(), ik);
    }
    current.stepping = false;
}

void AnimationController::Request(std::string_view state, int layer, float fade, bool restart) {
    std::vector<LayerRun>& layers = run().layers;
    for (int index = 0; index < std::ssize(layers); ++index) {
        if (layer != kAnyLayer && layer != index) continue;
        if (const int found = layers[index].layer().IndexOf(state); found >= 0) {
            // The first match ends the search: a state in layers 1 and 2 is asked for in layer 1
            // only, unless `layer` says 2.
            return layers[index].Ask({found, fade, restart});
        }
    }
}

AnimationController::Run& AnimationController::run() {
    if (run_->graph == graph || run_->stepping) return *run_;
    // The old rig must be undone while it still exists; the next assignment replaces it.
    run_->rig.Undo();
    *run_ = Run{.graph = graph};
    if (!graph) return *run_;
    for (const CompiledLayer& layer : graph->layers) run_->layers.emplace_back(layer, *this, parameters_);
    if (LayerRun* first = run_->layer(0)) first->weight = 1;
    for (const auto& [name, value] : graph->initialValues) {
        // Values already set win, whether from a caller or an earlier graph: after Set to 2, an
        // initial value of 0 changes nothing.
        if (!parameters_.Has(name)) parameters_.Set(name, value);
    }
    return *run_;
}

}  // namespace bw
