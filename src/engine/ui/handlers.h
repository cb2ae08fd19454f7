#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// What to do when something happens to a control, in the order it was added.
template <class... Args>
class Handlers {
public:
    void Add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    /// Calls `method` for as long as `target` exists.
    template <class T>
    void Add(T& target, void (T::*method)()) {
        Add([link = Ref<T>(target), method](Args...) {
            if (link) (link.get()->*method)();
        });
    }
    void Clear() { handlers_.clear(); }

    /// A fault in one handler is logged against `owner`, and the others still run.
    void Run(const Component& owner, Args... args) const {
        const auto handlers = handlers_;  // A handler may change the list.
        for (const auto& handler : handlers) Guarded(owner, [&] { handler(args...); });
    }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace bw
