#pragma once

#include "engine/scene/object.h"

// What the player works at an objective point. Each stands on its origin and faces +z.
namespace bw {

/// How far before a device's origin he stands.
inline constexpr float kOperatorDistance = 0.8f;

struct Device {
    Ref<Object> root;
    /// Of a lever, a hidden object: showing it pulls the lever, in step with his arm. Of a computer, its
    /// lit screen and lamps.
    Ref<Object> state;
};

Device BuildLever();
Device BuildComputer();

}  // namespace bw
