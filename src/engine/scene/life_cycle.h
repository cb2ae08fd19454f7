#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Owns a world's objects and takes their components through creation, start, steps and destruction.
/// Nothing is freed while a hook runs, so plain pointers are safe within a frame.
class LifeCycle {
public:
    enum class Step { Physics, Frame, Late };

    std::vector<Object*>& roots() { return roots_; }

    Object& MakeObject(std::string name, Object* parent);
    void Assemble(const std::function<void()>& build);
    /// Takes in a component that was just put on its object.
    void Register(Component& component);

    /// Brings `object` and its tree in line with their switches, and runs the hooks that follow.
    void RefreshActivity(Object& object);
    /// Runs the hooks that a change of the component's or its object's switch calls for.
    void RefreshComponent(Component& component);
    void NoteStepOrderChanged();

    void RunStarts();
    void RunStep(Step step);

    void DestroyAt(Object& object, double time);
    void DestroyAt(Component& component, double time);
    /// Destroys what is due, and what that destruction dooms in turn.
    void DestroyDue(double now);
    /// Destroys all objects now, except those that outlive a scene when `spareLasting` is set.
    void DestroyScene(bool spareLasting);

private:
    struct StepList {
        std::vector<Ref<Component>> members;
        bool sorted = true;
    };
    struct Doom {
        Ref<Object> object;
        Ref<Component> component;
        double time;
    };

    static void UpdateActivity(Object& object, std::vector<Component*>& affected);
    void RefreshComponents(std::vector<Component*>& components);
    void WakeAssembled();
    void Enlist(Component& component);
    void DestroyNow(const std::vector<Doom>& doomed);
    void Free(Object& object);

    std::vector<Object*> roots_;
    std::vector<Object*> assembled_;
    int assemblyDepth_ = 0;
    std::uint64_t lastSerial_ = 0;
    std::vector<Ref<Component>> unstarted_;
    std::array<StepList, 3> steps_;
    std::vector<Doom> doomed_;
};

}  // namespace bw
