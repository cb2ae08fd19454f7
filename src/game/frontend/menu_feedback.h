#pragma once

#include <initializer_list>

#include "engine/scene/object.h"

namespace bw {

/// The sound of a menu button, in a scene that has the named sounds.
void Click();

/// Turns the label (child 0) of the button at index `chosen` red and those of the others white. Buttons
/// that are not set are passed over.
void MarkChoice(std::initializer_list<Ref<Object>> buttons, int chosen);

}  // namespace bw
