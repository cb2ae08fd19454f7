#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace bw {

/// Word of each blow that an enemy deals the player, for whoever keeps count of them. The game's own rules
/// never listen, so a listener changes nothing in a run.
namespace PlayerHurt {

struct Blow {
    Ref<Object> attacker;  ///< The soldier, gun, tank or kit soldier that dealt it.
    Vec3 from;             ///< Where the attacker stood as it fired.
    Vec3 at;               ///< Where the player was struck.
};

using Listener = std::function<void(const Blow&)>;

inline Listener& CurrentListener() {
    static Listener listener;
    return listener;
}

/// One listener at a time; an empty one stops listening.
inline void Listen(Listener listener) {
    CurrentListener() = std::move(listener);
}

inline void Tell(const Blow& blow) {
    if (CurrentListener()) CurrentListener()(blow);
}

}  // namespace PlayerHurt

}  // namespace bw
