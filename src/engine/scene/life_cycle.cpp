/*
 * Moves components through creation, start, steps and destruction. RefreshComponent compares a
 * component's switches with its last known state and runs the hooks for the difference; a
 * component that goes live waits for RunStarts, which passes it on to the step lists. Changes to a
 * tree first set flags and gather the components concerned, and run their hooks afterwards, so
 * that hooks meet a consistent tree. DestroyAt only notes a wish; DestroyDue carries it out, and
 * memory is freed after the hooks have run.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>

#include "engine/scene/world_state.h"

namespace bw {
namespace {

/// Sorts pointers or references to components by step order, then age.
void SortForStepping(auto& components) {
    std::ranges::sort(components, {}, [](const auto& c) { return std::pair(c->stepOrder(), c->serial()); });
}

}  // namespace

Object& LifeCycle::MakeObject(std::string name, Object* parent) {
    auto* object = new Object(std::move(name));
    object->parent_ = parent;
    // `siblings()` picks the list by `parent_`, which must therefore be set first.
    object->siblings().push_back(object);
    object->assembling_ = assemblyDepth_ > 0;
    object->activeInScene_ = !object->assembling_ && (!parent || parent->activeInScene_);
    if (object->assembling_) assembled_.push_back(object);
    return *object;
}

void LifeCycle::Assemble(const std::function<void()>& build) {
    const size_t madeBefore = assembled_.size();
    ++assemblyDepth_;
    try {
        build();
    } catch (...) {
        // Half-built objects never wake.
        for (size_t i = madeBefore; i < assembled_.size(); ++i) DestroyAt(*assembled_[i], 0);
        // Cuts back to what an enclosing assembly had made. The doomed objects keep `assembling_`
        // set, so they stay inactive until they are destroyed.
        assembled_.resize(madeBefore);
        --assemblyDepth_;
        throw;
    }
    // A nested assembly leaves its objects to the outermost one, so the whole structure wakes
    // together.
    if (--assemblyDepth_ == 0) WakeAssembled();
}

void LifeCycle::WakeAssembled() {
    // Emptied before any hook runs, as a hook may start an assembly of its own.
    const std::vector<Object*> objects = std::exchange(assembled_, {});
    for (Object* object : objects) object->assembling_ = false;
    std::vector<Component*> affected;
    for (Object* object : objects) UpdateActivity(*object, affected);
    RefreshComponents(affected);
}

void LifeCycle::Register(Component& component) {
    component.serial_ = ++lastSerial_;
    RefreshComponent(component);
}

void LifeCycle::RefreshActivity(Object& object) {
    std::vector<Component*> affected;
    UpdateActivity(object, affected);
    RefreshComponents(affected);
}

void LifeCycle::UpdateActivity(Object& object, std::vector<Component*>& affected) {
    const bool active = object.active_ && !object.assembling_ && !object.dying_ &&
                        (!object.parent_ || object.parent_->activeInScene_);
    // An unchanged state ends the walk, as the tree below already agrees with it. This also keeps
    // a component from being gathered twice when WakeAssembled visits both a parent and its child.
    if (active == object.activeInScene_) return;
    object.activeInScene_ = active;
    for (const auto& component : object.components_) {
        affected.push_back(component.get());
        if (!active && component->hasRunRoutines_) component->StopRoutines();
    }
    for (Object* child : object.children_) UpdateActivity(*child, affected);
}

void LifeCycle::RefreshComponents(std::vector<Component*>& components) {
    SortForStepping(components);
    for (Component* component : components) RefreshComponent(*component);
}

void LifeCycle::RefreshComponent(Component& component) {
    const auto present = [&] { return component.object_->activeInScene_ && !component.dying_; };
    if (!component.created_ && present()) {
        // Set before the hook, so that a refresh from inside OnCreate does not create the
        // component again.
        component.created_ = true;
        Guarded(component, [&] { component.OnCreate(); });
        // A switch flipped inside OnCreate must not run OnEnabled before creation has ended.
        component.awake_ = true;
    }
    // Presence is tested anew, because OnCreate may have hidden or destroyed the object.
    const bool live = component.awake_ && component.enabled_ && present();
    if (live == component.live_) return;
    // Written before the hook, so a hook that flips the switch back causes a nested refresh that
    // sees the difference.
    component.live_ = live;
    if (live) Enlist(component);
    Guarded(component, [&] { live ? component.OnEnabled() : component.OnDisabled(); });
}

void LifeCycle::Enlist(Component& component) {
    // RunStarts calls Enlist again once `started_` is set. Switching off and on before that can
    // queue a component twice; the second entry is then skipped.
    if (!component.started_) {
        unstarted_.emplace_back(component);
        return;
    }
    for (size_t step = 0; step < steps_.size(); ++step) {
        const auto bit = static_cast<std::uint8_t>(1 << step);
        // Passes over steps known to be idle and lists already joined. With `idleSteps_` 2 and
        // `listedSteps_` 0 the component joins lists 0 and 2, physics and late.
        if ((component.idleSteps_ | component.listedSteps_) & bit) continue;
        component.listedSteps_ |= bit;
        steps_[step].members.emplace_back(component);
        steps_[step].sorted = false;
    }
}

void LifeCycle::NoteStepOrderChanged() {
    for (StepList& list : steps_) list.sorted = false;
}

void LifeCycle::RunStarts() {
    // OnStart may bring more components to life; they go into the emptied list and start in the
    // next round of this loop.
    while (!unstarted_.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted_, {});
        // Empty references must go before the sort, which reads through each one.
        std::erase(batch, nullptr);
        SortForStepping(batch);
        for (const Ref<Component>& component : batch) {
            if (!component->live_ || component->started_) continue;
            component->started_ = true;
            Enlist(*component);
            Guarded(*component, [&] { component->OnStart(); });
        }
    }
}

void LifeCycle::RunStep(Step step) {
    static constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnFrame,
                                       &Component::OnLateFrame};
    RunStarts();
    const auto index = static_cast<size_t>(step);
    const auto bit = static_cast<std::uint8_t>(1 << index);
    StepList& list = steps_[index];
    // Members leave only here, before the walk, so hooks cannot shorten the list under it.
    // Clearing the bit lets Enlist take the component back later.
    std::erase_if(list.members, [bit](const Ref<Component>& member) {
        if (!member) return true;
        const bool leaves = !member->live_ || (member->idleSteps_ & bit) != 0;
        if (leaves) member->listedSteps_ &= ~bit;
        return leaves;
    });
    if (!std::exchange(list.sorted, true)) SortForStepping(list.members);

    // The count is fixed first: components that join during the step wait for its next run. An
    // index is used because joining may move the elements.
    for (size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component& component = *list.members[i];
        if (component.live_) Guarded(component, [&] { (component.*kHooks[index])(); });
    }
}

void LifeCycle::DestroyAt(Object& object, double time) {
    doomed_.push_back({object, nullptr, time});
}

void LifeCycle::DestroyAt(Component& component, double time) {
    doomed_.push_back({nullptr, component, time});
}

void LifeCycle::DestroyDue(double now) {
    for (;;) {
        std::vector<Doom> due;
        // Due entries move to a local list, since the destruction hooks may call DestroyAt and
        // grow `doomed_`. The outer loop picks up what they add.
        std::erase_if(doomed_, [&](const Doom& doom) {
            if (!doom.object && !doom.component) return true;
            if (!ClockState::Reached(doom.time, now)) return false;
            due.push_back(doom);
            return true;
        });
        if (due.empty()) return;
        DestroyNow(due);
    }
}

void LifeCycle::DestroyScene(bool spareLasting) {
    for (;;) {  // A destruction hook may make more objects.
        std::vector<Doom> all;
        for (Object* root : roots_) {
            if (!spareLasting || !root->outlivesScene_) all.push_back({root, nullptr, 0});
        }
        if (all.empty()) return;
        DestroyNow(all);
    }
}

// Runs every hook before it frees anything, so that doomed components can still reach each other.
void LifeCycle::DestroyNow(const std::vector<Doom>& doomed) {
    // The hooks may add to or take from a doomed tree, so look again until nothing new is found.
    for (;;) {
        std::vector<Component*> ending;
        const auto condemn = [&](Component& component) {
            // The exchange lets each component end once, even when it is doomed both by itself and
            // with its object.
            if (!std::exchange(component.dying_, true)) ending.push_back(&component);
        };
        for (const Doom& doom : doomed) {
            if (doom.component) condemn(*doom.component);
            if (!doom.object) continue;
            doom.object->VisitTree(Hidden::Include, [&](Object& object) {
                object.dying_ = true;
                object.activeInScene_ = false;
                for (const auto& component : object.components_) condemn(*component);
            });
        }
        if (ending.empty()) break;
        // Runs OnDisabled for those still live and leaves `ending` sorted, so OnDestroyed follows
        // step order too. `dying_` keeps components that were never created from being created
        // now.
        RefreshComponents(ending);
        for (Component* component : ending) {
            if (component->created_) Guarded(*component, [&] { component->OnDestroyed(); });
        }
    }

    for (const Doom& doom : doomed) {
        // The reference is empty if an earlier entry has freed the component along with its
        // object.
        if (Component* component = doom.component.get()) {
            auto& owned = component->object_->components_;
            const auto place = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
            // Held until the end of the block, so the destructor runs when the list no longer
            // contains the component.
            const std::unique_ptr<Component> freed = std::move(*place);
            owned.erase(place);
        }
        if (doom.object) Free(*doom.object);
    }
}

void LifeCycle::Free(Object& object) {
    while (!object.children_.empty()) Free(*object.children_.back());
    while (!object.components_.empty()) {
        const std::unique_ptr<Component> freed = std::move(object.components_.back());
        object.components_.pop_back();
    }
    // Must precede the delete, as `siblings()` reads `parent_`. It also shortens the parent's
    // child list, which ends the loop of the calling Free.
    std::erase(object.siblings(), &object);
    delete &object;
}

}  // namespace bw
