#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace bw {

struct EmplacementSettings {
    enum class Kind {
        Nest,   ///< A machine gun behind sandbags.
        Tower,  ///< A machine gun on a watchtower.
        Heavy,  ///< A cannon behind a shield. Shooting its gunner silences it, but only a blast wrecks it.
    };

    Kind kind = Kind::Nest;
    float range = 25;
    /// It has an objective's markers, and a light gun's gunner lowers the gunners' counter. A heavy gun's
    /// wreck always lowers it.
    bool counted = false;
};

/// A gunner standing behind a light gun, his hands on its grips.
ClipPtr ManningClip();

/// An enemy gun with its gunner, standing on its origin and facing +z. Its Turret is somewhere below.
Object& BuildEmplacement(const EmplacementSettings& settings);

}  // namespace bw
