#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace bw {

class Collider;
class Object;
struct Contact;

/// The step order of the engine's own components, which wake before the game's.
inline constexpr int kEngineStepOrder = -1000;

/// A piece of behaviour or data on an Object. Make one with Object::Add and override the hooks it
/// needs. Include "engine/scene/object.h" to use it.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Not available in the constructor.
    Object& object() const { return *object_; }
    /// The first `T` on the same object, or none.
    template <class T>
    Ref<T> Get() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene: it receives hooks.
    bool live() const { return live_; }

    /// Components wake, start and step in rising step order, and then in the order they were added.
    int stepOrder() const { return stepOrder_; }
    void SetStepOrder(int order);
    /// Rises with each component made; the key to sort by where an order must be repeatable.
    std::uint64_t serial() const { return serial_; }

    /// Calls `method` after `seconds` of scaled time, never inline. Calls stack, keep running while
    /// the component is disabled or hidden, and die with it.
    template <class T>
    void Schedule(void (T::*method)(), float seconds) {
        ScheduleCall(static_cast<Method>(method), seconds, 0);
    }
    /// Like Schedule, and then again every `interval`, at most once a frame.
    template <class T>
    void ScheduleRepeating(void (T::*method)(), float seconds, float interval) {
        ScheduleCall(static_cast<Method>(method), seconds, interval);
    }
    /// Drops every pending call of `method` on this component.
    template <class T>
    void Cancel(void (T::*method)()) {
        CancelCalls(static_cast<Method>(method));
    }
    void CancelAll() { CancelCalls(nullptr); }
    template <class T>
    bool IsScheduled(void (T::*method)()) const {
        return HasCall(static_cast<Method>(method));
    }

    /// Runs the routine inline to its first wait. It survives disabling the component and ends for good
    /// when the object is hidden. On a hidden object nothing starts.
    template <class T, class... Params, class... Args>
    void StartRoutine(Routine (T::*method)(Params...), Args&&... args) {
        BeginRoutine(std::bit_cast<RoutineName>(method),
                     (static_cast<T*>(this)->*method)(std::forward<Args>(args)...));
    }
    /// Ends every run of `method` that StartRoutine began on this component. A routine that stops
    /// itself goes on to its next wait.
    template <class T, class... Params>
    void StopRoutine(Routine (T::*method)(Params...)) {
        EndRoutines(std::bit_cast<RoutineName>(method));
    }
    void StopRoutines() { EndRoutines({}); }

    // The hooks that engine modules deliver, through Object::Notify. Both sides of a pair get them.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) { hearsTriggerStay_ = false; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}
    /// A renderer on this object came into some camera's view, or left the last one.
    virtual void OnEnterView() {}
    virtual void OnLeaveView() {}
    /// The moment to set IK goals on this object's animation controller, once per layer with an IK pass.
    virtual void OnIkPass(int /*layer*/) {}

    /// False once OnTriggerStay has turned out not to be overridden, so that it need not be sent.
    bool hearsTriggerStay() const { return hearsTriggerStay_; }

    using Method = void (Component::*)();
    using RoutineName = std::array<std::uintptr_t, 2>;

protected:
    Component() = default;

    /// Asks for OnMoved and OnRearranged. Call it from OnCreate.
    void WatchObject();

private:
    friend class LifeCycle;
    friend class Object;

    /// Once, at the object's first activation, even while disabled.
    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    /// Once, before the first step and before any scheduled call that is due.
    virtual void OnStart() {}
    // A step that is not overridden takes the component off that step's list.
    virtual void OnPhysicsStep() { idleSteps_ |= kPhysicsStep; }
    virtual void OnFrame() { idleSteps_ |= kFrameStep; }
    virtual void OnLateFrame() { idleSteps_ |= kLateStep; }
    virtual void OnDisabled() {}
    /// After OnDisabled, if OnCreate ran. Everything destroyed with it can still be reached.
    virtual void OnDestroyed() {}

    /// The object's world pose changed; not called again until that pose has been read. Only note it:
    /// the hierarchy is being walked.
    virtual void OnMoved() {}
    /// The object's layer changed, or it or an ancestor got another parent. Only note it.
    virtual void OnRearranged() {}

    void ScheduleCall(Method method, float seconds, float interval);
    void CancelCalls(Method method);
    bool HasCall(Method method) const;
    void BeginRoutine(RoutineName name, Routine routine);
    void EndRoutines(RoutineName name);

    static constexpr std::uint8_t kPhysicsStep = 1, kFrameStep = 2, kLateStep = 4;

    Object* object_ = nullptr;
    const std::type_info* type_ = nullptr;
    std::uint64_t serial_ = 0;
    int stepOrder_ = 0;
    std::uint8_t idleSteps_ = 0;
    std::uint8_t listedSteps_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;  ///< OnCreate has begun.
    bool awake_ = false;    ///< OnCreate has returned.
    bool started_ = false;
    bool dying_ = false;
    bool watching_ = false;
    bool hasRunRoutines_ = false;
    bool hearsTriggerStay_ = true;
};

}  // namespace bw
