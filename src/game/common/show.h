#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Switches an optional object on or off.
inline void Show(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Switches every object of the list that still exists.
inline void Show(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) Show(object, shown);
}

}  // namespace bw
