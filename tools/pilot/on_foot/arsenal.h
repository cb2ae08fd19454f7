#pragma once

#include "pilot/hands.h"

namespace bw {

/// Keeps the right weapon in the player's hands, and loaded.
class Arsenal {
public:
    enum class Use { Ordinary, Scope, Rocket };

    static bool Carries(Use use);
    /// What the weapon in this slot is good for.
    static Use UseOfSlot(int slot);

    /// Changes weapon, and opens or closes the scope. True once he is ready for that use.
    bool Prepare(Hands& hands, Use use);
    /// Reloads when he must or, unless he is `fighting`, when it is worth while.
    void KeepLoaded(Hands& hands, bool fighting);

private:
    /// Taps no sooner than the last tap has had its effect.
    void TapPatiently(Hands& hands, std::string_view control);

    float tappedAt_ = -kInfinity;
};

}  // namespace bw
