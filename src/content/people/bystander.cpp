/*
 * Assembles a figure with a gun in whichever hands are asked for and a controller whose graph
 * holds the one clip, which must be set before the call.
 */
#include "content/people/bystander.h"

#include "engine/animation/animation_controller.h"
#include "engine/animation/graph.h"

namespace bw {

Object& Bystander::Build() const {
    Object& root = Object::Make("Bystander");
    const Person person = AddPerson(root, look);
    if (gun) AddGun(*person.rightGrip, *gun);
    if (secondGun) AddGun(*person.leftGrip, *secondGun);

    Graph graph;
    graph.AddLayer({.ikPass = true}).Add(clip->name(), clip);
    auto& controller = root.Add<AnimationController>();
    controller.skeleton = HumanSkeleton();
    controller.graph = graph.Share();
    return root;
}

}  // namespace bw
