#pragma once

#include <array>
#include <optional>
#include <string>

namespace bw {

namespace Vantry::Cameras::Components {

/// One `T` for each channel of input.
template <class T>
struct Channels {
    T Horizontal{}, Vertical{}, ZoomIn{}, ZoomOut{};

    static constexpr size_t kCount = 4;
    T& operator[](size_t i) { return *std::array{&Horizontal, &Vertical, &ZoomIn, &ZoomOut}[i]; }
    const T& operator[](size_t i) const { return *std::array{&Horizontal, &Vertical, &ZoomIn, &ZoomOut}[i]; }
};

/// An absent value is no input, which is not the same as 0.
struct InputValues : Channels<std::optional<float>> {
    InputValues Copy() const { return *this; }
    /// Every present value of `other` replaces this one's.
    void ApplyOver(const InputValues& other);
    /// Fills the absent values only.
    void ApplyUnder(const InputValues& other);
    void AddValues(const InputValues& other);
    void MultiplyBy(const Channels<float>& factors);
    void MultiplyByDeltaTime();
    void InvertValues(const Channels<bool>& flagged);
    void NullOutValues(const Channels<bool>& flagged);
    void SetNullValuesToZero() { ApplyUnder({{0.0f, 0.0f, 0.0f, 0.0f}}); }
    std::string Text() const;
};

}  // namespace Vantry::Cameras::Components

}  // namespace bw
