#pragma once

#include "engine/scene/object.h"

// A fuel lorry, 2.4 m by 6.4 m, that stands on its origin and faces +z. Its root has the ModelDestroy.
namespace bw {

/// For a TankerCount. A shot at its tank blows it up with the soldiers around; rockets and bombs, which
/// would not count it, leave it whole. It has an objective's markers.
Object& BuildCountedTanker();

/// For a chain: an objective model, which a shot destroys while its `Tanker` flag is set.
Object& BuildTankerModel();

}  // namespace bw
