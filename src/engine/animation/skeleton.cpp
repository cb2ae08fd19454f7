/*
 * Looks up bones by name or role, composes rest poses up the parent chain, and creates the scene
 * objects for a figure. Parents must precede their children in the list.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace bw {

int Skeleton::IndexOf(std::string_view name) const {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    return bone == bones.end() ? -1 : static_cast<int>(bone - bones.begin());
}

int Skeleton::IndexOf(BoneRole role) const {
    const auto bone = std::ranges::find(bones, role, &Bone::role);
    // Several bones may carry None, so asking for it finds nothing rather than the first of them.
    return bone == bones.end() || role == BoneRole::None ? -1 : static_cast<int>(bone - bones.begin());
}

Pose Skeleton::RestInFigure(int index) const {
    const Bone& bone = bones.at(index);
    return bone.parent < 0 ? bone.rest : RestInFigure(bone.parent) * bone.rest;
}

std::vector<Object*> Skeleton::MakeBones(Object& figure) const {
    std::vector<Object*> made;
    for (const Bone& bone : bones) {
        // A parent that is not made yet makes at() throw.
        Object& parent = bone.parent < 0 ? figure : *made.at(bone.parent);
        made.push_back(&parent.AddChild(bone.name));
        made.back()->SetLocalPose(bone.rest);
    }
    return made;
}

}  // namespace bw
