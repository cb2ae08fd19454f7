#pragma once

#include "engine/ui/placement.h"

namespace bw {

class ButtonScript;
class SettingScript;

inline const Vec2 kSettingsFormSize{660, 448};

/// Adds the rows of every setting, with their centre `offset` from the parent's. The components that keep
/// them go on the object of `buttons`; the caller tells the returned one what it switches.
SettingScript& AddSettingsForm(Object& parent, Vec2 offset, ButtonScript& buttons);

}  // namespace bw
