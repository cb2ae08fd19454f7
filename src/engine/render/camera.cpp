/*
 * Keeps live cameras in the Stage's list, and turns points between world, viewport and screen.
 * HalfExtentAt, half the view's size at a depth, serves the projection, rays and conversions
 * alike, so they agree. The screen forms only scale the viewport ones by ScreenSize.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/display.h"
#include "engine/render/stage.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace bw {
namespace {

// At least one pixel each way, since aspect and the pixel conversions divide by it.
Vec2 ScreenSize() {
    return glm::max(Display::Size(), IVec2{1});
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : Use<Stage>().cameras) {
        if (camera->object().tag() == kMainCameraTag) return camera;
    }
    return nullptr;
}

float Camera::aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

Mat4 Camera::Projection(float reach) const {
    const Vec2 half = HalfExtentAt(nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, reach)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, reach);
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Sideways metres per metre ahead: at 90 degrees the top middle, (0.5, 1), gives (0, 1).
    // Orthographic rays are parallel.
    const Vec2 slope = orthographic ? Vec2{} : (point * 2.0f - 1.0f) * HalfExtentAt(1);
    return {FromViewport({point, nearPlane}), object().DirectionToWorld(Normalized(Vec3{slope, 1}))};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    return ViewportRay(pixel / ScreenSize());
}

Vec3 Camera::ToViewport(Vec3 world) const {
    const Vec3 local = object().DirectionToLocal(world - object().position());
    const Vec2 half = HalfExtentAt(local.z);
    // In the camera's own plane a perspective view has no size to divide by.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ToScreen(Vec3 world) const {
    return ToViewport(world) * Vec3{ScreenSize(), 1};
}

Vec3 Camera::FromViewport(Vec3 point) const {
    const Vec3 local{(Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z};
    return object().position() + object().DirectionToWorld(local);
}

Vec3 Camera::FromScreen(Vec3 pixel) const {
    return FromViewport(pixel / Vec3{ScreenSize(), 1});
}

bool Camera::Sees(const Bounds& box) const {
    return View(*this).frustum.Touches(box);
}

void Camera::OnEnabled() {
    std::vector<Camera*>& cameras = Use<Stage>().cameras;
    // Sorted by serial, so a camera enabled again returns to its place, and Main's choice does not
    // hang on the order of enabling.
    cameras.insert(std::ranges::upper_bound(cameras, serial(), {}, &Camera::serial), this);
}

void Camera::OnDisabled() {
    std::erase(Use<Stage>().cameras, this);
}

Vec2 Camera::HalfExtentAt(float depth) const {
    // At 180 degrees the tangent would run off to infinity, and at 0 the view would have no size.
    const float half =
        orthographic ? halfHeight : depth * std::tan(Radians(Clamp(fieldOfView, 0.1f, 179) / 2));
    return {half * aspect(), half};
}

}  // namespace bw
