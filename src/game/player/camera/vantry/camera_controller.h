#pragma once

#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "game/player/camera/vantry/virtual_transform.h"

namespace bw {

namespace Vantry::Cameras {
namespace Components {
class CameraComponent;
}

/// Works a camera's pose out with a set of camera components, and applies it every frame.
class CameraController : public Component {
public:
    Ref<bw::Camera> Camera;
    VirtualTransform CameraTransform;
    bool IsInitialized = false;
    bool ComponentsAdded = false;

    virtual void UpdateCamera() = 0;

    /// Only from AddCameraComponents, and one of each type.
    void AddCameraComponent(Components::CameraComponent& component);
    void InitializeComponents();
    /// Null when there is none.
    template <class T>
    T* GetCameraComponent() const {
        return static_cast<T*>(Find(T::kName));
    }
    /// Into the component of the same type, which must exist.
    void CopyPublicFields(const Components::CameraComponent& component);
    /// For every type that both have.
    void CopyPublicFields(const CameraController& otherController);

protected:
    virtual void AddCameraComponents() = 0;
    /// The controller's start; it is not called when the set-up failed.
    virtual void Begin() {}
    virtual void Step();

    void AddInOrder(std::initializer_list<Components::CameraComponent*> components);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Components::CameraComponent* Find(std::string_view typeName) const;

    std::vector<Components::CameraComponent*> components_;
};

}  // namespace Vantry::Cameras

}  // namespace bw
