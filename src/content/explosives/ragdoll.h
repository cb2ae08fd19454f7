#pragma once

#include "content/people/person.h"

namespace bw {

class RagdollEnable;

/// Kinematic bodies on the person's bones, jointed, each with a capsule child "Limb" on `layer`: solid,
/// or a trigger that death makes solid. Returns the limbs, trunk first: hips, chest, skull.
std::vector<Ref<Object>> AddRagdollLimbs(const Person& person, int layer, bool solid);

/// Makes the person on `root` a gunner who can be shot and then falls limp: a sphere round his chest and head
/// on `root`, on that object's layer, and jointed bodies on his bones. `chestHeight` is in the pose that he
/// will keep. Call it while he is at rest, after any SetLayerOfTree, and put what plays his clips on `root`.
RagdollEnable& AddRagdoll(Object& root, const Person& person, float chestHeight = 1.35f);

}  // namespace bw
