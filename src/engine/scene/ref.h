#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace bw {

/// Thrown on using an empty Ref. The engine catches it at the boundary of the hook and logs it.
class EmptyReference : public std::logic_error {
public:
    EmptyReference() : std::logic_error("used a reference to something that is missing or destroyed") {}
};

/// The base of everything a Ref can point at. Each holds a slot, a counter that outlives it and
/// changes when it goes.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    ~Referable();

private:
    template <class T>
    friend class Ref;

    std::uint32_t* slot_;
};

[[noreturn]] void ThrowEmptyReference();

/// The only long-lived link to an object or component. It reads as empty once its target is
/// destroyed. `T` may be incomplete where a Ref is only declared.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Referable*>(target)->slot_;
        generation_ = *slot_;
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.get())) {}

    /// The target, or null. Do not keep the pointer past the current frame.
    T* get() const { return slot_ && *slot_ == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        T* target = get();
        if (!target) ThrowEmptyReference();
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    const std::uint32_t* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace bw
