#pragma once

#include "engine/animation/animation_controller.h"
#include "engine/scene/object.h"

namespace bw {

/// Gives a character's own controller the skeleton of the first other controller below it, its body
/// model's, and destroys that one.
inline void AdoptSkeletonOfModel(AnimationController& own) {
    for (const Ref<AnimationController>& other : own.object().GetAllInTree<AnimationController>()) {
        if (other.get() == &own) continue;
        own.skeleton = other->skeleton;
        return DestroyComponent(other);
    }
}

}  // namespace bw
