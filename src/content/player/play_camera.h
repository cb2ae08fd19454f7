#pragma once

#include "engine/scene/object.h"

namespace bw {

class FreeCameraLook;

/// The objects of the over-the-shoulder camera.
struct PlayCamera {
    Ref<FreeCameraLook> rig;
    Ref<Object> camera;
    Ref<Object> scope;
};

/// A rig that stands behind `target`, looks the way it faces, and follows it.
PlayCamera BuildPlayCamera(Object& target);

}  // namespace bw
