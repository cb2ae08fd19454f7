/*
 * Sets a controller up in a fixed order, then runs it once a frame. Creation demands a camera,
 * resets the virtual transform, has the subclass register its components and initializes them;
 * Begin and Step are reached only after that. Components are held as plain pointers in the order
 * they were added and are found by type name.
 */
#include "game/player/camera/vantry/camera_controller.h"

#include "game/player/camera/vantry/camera_component.h"

namespace bw {

namespace Vantry::Cameras {

using Components::CameraComponent;

void CameraController::OnCreate() {
    // If anything below throws, this stays false, and the start and frame calls then do nothing.
    IsInitialized = false;
    if (!Camera) {
        throw std::runtime_error(
            "The Camera was not set on this CameraController. Please add a Camera reference to this "
            "CameraController.");
    }
    CameraTransform = {};
    // On a repeated creation the registered components are kept and only initialized again;
    // registering them anew would throw.
    if (!ComponentsAdded) AddCameraComponents();
    ComponentsAdded = true;
    InitializeComponents();
}

void CameraController::OnStart() {
    if (IsInitialized) Begin();
}

void CameraController::OnFrame() {
    if (IsInitialized) Step();
}

void CameraController::Step() {
    UpdateCamera();
    CameraTransform.ApplyTo(Camera->object());
}

// Only the address is stored, so the component must live as long as the controller uses it.
void CameraController::AddCameraComponent(CameraComponent& component) {
    if (ComponentsAdded) {
        throw std::logic_error(
            "You cannot add a component to the CameraController after components have been added.");
    }
    if (IsInitialized) {
        throw std::logic_error(
            "You cannot add a component to the CameraController after it has been initialized.");
    }
    if (Find(component.typeName())) {
        throw std::invalid_argument(Concat("The component of type '", component.typeName(),
                                           "' has already been added to this Camera Controller."));
    }
    components_.push_back(&component);
}

void CameraController::AddInOrder(std::initializer_list<CameraComponent*> components) {
    for (CameraComponent* component : components) AddCameraComponent(*component);
}

void CameraController::InitializeComponents() {
    for (CameraComponent* component : components_) component->Initialize(*this);
    IsInitialized = true;
}

// GetCameraComponent casts the result by this name alone, so two component types must never share
// a name.
CameraComponent* CameraController::Find(std::string_view typeName) const {
    const auto found = std::ranges::find(components_, typeName, &CameraComponent::typeName);
    return found == components_.end() ? nullptr : *found;
}

void CameraController::CopyPublicFields(const CameraComponent& component) {
    CameraComponent* own = Find(component.typeName());
    if (!own) {
        throw std::invalid_argument(Concat("The component of type '", component.typeName(),
                                           "' has not yet been added to this Camera Controller."));
    }
    own->CopyPublicFields(component);
}

// Types that only one side has are skipped, whereas the overload for a single component throws on
// them.
void CameraController::CopyPublicFields(const CameraController& otherController) {
    for (CameraComponent* own : components_) {
        if (const CameraComponent* other = otherController.Find(own->typeName()))
            own->CopyPublicFields(*other);
    }
}

}  // namespace Vantry::Cameras

}  // namespace bw
