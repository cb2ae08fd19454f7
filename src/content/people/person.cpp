/*
 * Builds the objects of a person: the skeleton's bones below a body, a grip below each hand, and a
 * skinned mesh bound to those bones. A gun is added as a child of a grip, so it follows the hand
 * without any further code.
 */
#include "content/people/person.h"

#include "engine/render/model.h"
#include "engine/render/skinned_model.h"

namespace bw {

Person AddPerson(Object& root, Look look, int variant) {
    Object& body = root.AddChild("Body");
    const std::vector<Object*> bones = HumanSkeleton()->MakeBones(body);
    const auto addGrip = [&](const char* name, float side) {
        const Pose grip = Human::GripInHand(side);
        return &bones[Human::Sided(Human::RightHand, side)]->AddChild(name, grip.position, grip.rotation);
    };
    Person person{&body, {bones.begin(), bones.end()}, addGrip("RightGrip", 1), addGrip("LeftGrip", -1)};
    body.Add<SkinnedModel>(PersonMesh(look, variant)).Bind(person.bones);
    return person;
}

Object& AddGun(Object& grip, Gun gun) {
    const GunModel& model = ModelOf(gun);
    Object& object = grip.AddChild(std::string{model.id});
    object.Add<Model>(model.mesh);
    return object;
}

}  // namespace bw
