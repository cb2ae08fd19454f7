#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/strings.h"
#include "game/player/camera/vantry/camera_controller.h"
#include "game/player/camera/vantry/lerp_transformers.h"

namespace bw {

namespace Vantry::Cameras::Components {

using LerpTransformers::Shape;
using LerpTransformers::Transformer;

inline constexpr float FLOAT_TOLERANCE = 0.001f;

class ComponentNotInitializedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// One step of a controller's work. It is a plain member of its controller, not a component of an object.
class CameraComponent {
public:
    virtual ~CameraComponent() = default;

    virtual std::string_view typeName() const = 0;
    virtual void Initialize(CameraController& cameraController) { _cameraController = &cameraController; }
    /// Takes the settings of another of its type, and none of that one's state.
    virtual void CopyPublicFields(const CameraComponent& component) = 0;

    Ref<bw::Camera> Camera() const { return owner().Camera; }
    VirtualTransform& CameraTransform() const { return owner().CameraTransform; }
    template <class T>
    T* GetCameraComponent() const {
        return owner().GetCameraComponent<T>();
    }

private:
    CameraController& owner() const {
        if (!_cameraController)
            throw ComponentNotInitializedException(Concat(typeName(), " has not been initialized."));
        return *_cameraController;
    }

    CameraController* _cameraController = nullptr;
};

/// A component whose public fields are those of `Fields`, which also names it.
template <class Fields>
class ComponentWith : public CameraComponent, public Fields {
public:
    std::string_view typeName() const override { return Fields::kName; }

    void CopyPublicFields(const CameraComponent& component) override {
        if (component.typeName() != typeName()) {
            throw std::invalid_argument(Concat("The given component was of type '", component.typeName(),
                                               "' and not of type '", typeName(), "'."));
        }
        static_cast<Fields&>(*this) = static_cast<const ComponentWith&>(component);
    }
};

}  // namespace Vantry::Cameras::Components

}  // namespace bw
