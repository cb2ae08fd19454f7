#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace bw {

/// The current world's components of one kind, without a search of the scene.
template <class T>
class Roster final : public Service {
public:
    /// Call it from OnCreate. Destroyed members drop out by themselves.
    static void Join(T& member) {
        std::vector<Ref<T>>& members = Members();
        const auto serial = [](const Ref<T>& other) { return other->serial(); };
        members.insert(std::ranges::upper_bound(members, member.serial(), {}, serial), member);
    }

    /// The enabled members on active objects, in the order they were made.
    static std::vector<Ref<T>> Live() {
        std::vector<Ref<T>> live = Members();
        std::erase_if(live, [](const Ref<T>& member) { return !member->live(); });
        return live;
    }

private:
    static std::vector<Ref<T>>& Members() {
        std::vector<Ref<T>>& members = Use<Roster>().members_;
        std::erase(members, nullptr);
        return members;
    }

    std::vector<Ref<T>> members_;
};

}  // namespace bw
