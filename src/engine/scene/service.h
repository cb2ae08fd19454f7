#pragma once

namespace bw {

/// An engine module's state in a world, with its places in the frame. See World::service. Services
/// outlive every object, and are destroyed in the reverse of the order they were made.
class Service {
public:
    /// Within one phase, services run in this order.
    enum class Order { Input, Interface, Physics, Navigation, Animation, Default, Picture, Sound };

    explicit Service(Order order = Order::Default) : order_(order) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    Order order() const { return order_; }

    /// Before the components' physics steps, once per step.
    virtual void BeforePhysicsStep() {}
    /// After the components' physics steps, once per step: simulate and deliver contacts.
    virtual void Simulate() {}
    /// Once a frame, after its physics steps (if any).
    virtual void AfterPhysics() {}
    /// Before the frame steps.
    virtual void ReadInput() {}
    /// After scheduled calls and routines, before the late steps.
    virtual void Animate() {}
    /// After the late steps, before destruction and drawing.
    virtual void FinishFrame() {}
    /// The old scene's objects are gone and the new scene is not built yet.
    virtual void OnSceneCleared() {}

private:
    Order order_;
};

}  // namespace bw
