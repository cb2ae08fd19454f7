#pragma once

#include <vector>

#include "content/people/human_skeleton.h"
#include "content/people/look.h"
#include "content/weapons/gun_models.h"
#include "engine/scene/object.h"

namespace bw {

/// The objects of a person's body.
struct Person {
    /// Carries the skinned model, and has the bones below it.
    Ref<Object> body;
    /// By Human::BoneIndex. A collider added as a child of the skull lies seven levels below the root.
    std::vector<Ref<Object>> bones;
    /// A gun attached here with no offset sits in the hand.
    Ref<Object> rightGrip;
    Ref<Object> leftGrip;
};

/// Adds a body, at rest, as the last child of `root`. Whatever plays its clips goes on `root` or on the body.
/// `variant` is that of PersonMesh.
Person AddPerson(Object& root, Look look, int variant = 0);

/// Adds a gun's model as a child of `grip`, named by its identifier.
Object& AddGun(Object& grip, Gun gun);

}  // namespace bw
