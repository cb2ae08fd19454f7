#pragma once

#include "content/people/person.h"

namespace bw {

/// A fighting knife in his right fist, hidden.
Object& AddKnife(const Person& person);

/// A wire between two toggles in his fists, which bends round the throat of a stealth victim. Returns its
/// parts, hidden.
std::vector<Ref<Object>> AddWire(const Person& person);

}  // namespace bw
