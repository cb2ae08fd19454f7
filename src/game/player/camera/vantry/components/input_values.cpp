/*
 * Merges and scales four optional channels while keeping absent apart from 0. Merging and adding
 * can fill an absent channel; scaling and inverting leave it absent.
 */
#include "game/player/camera/vantry/components/input_values.h"

#include "engine/core/strings.h"
#include "engine/scene/clock.h"

namespace bw {

namespace Vantry::Cameras::Components {

// Starts from the other's values and fills the gaps with its own: horizontal 2 and vertical 3,
// overlaid with horizontal 5 alone, give 5 and 3.
void InputValues::ApplyOver(const InputValues& other) {
    InputValues merged = other;
    merged.ApplyUnder(*this);
    *this = merged;
}

void InputValues::ApplyUnder(const InputValues& other) {
    for (size_t i = 0; i < kCount; ++i) {
        if (!(*this)[i]) (*this)[i] = other[i];
    }
}

void InputValues::AddValues(const InputValues& other) {
    for (size_t i = 0; i < kCount; ++i) {
        // An absent value counts as 0 here, but only if the other has something to add; adding a
        // present 0 makes it present.
        if (other[i]) (*this)[i] = (*this)[i].value_or(0) + *other[i];
    }
}

void InputValues::MultiplyBy(const Channels<float>& factors) {
    for (size_t i = 0; i < kCount; ++i) {
        if ((*this)[i]) *(*this)[i] *= factors[i];
    }
}

// Each call scales again, so call it once per frame's values.
void InputValues::MultiplyByDeltaTime() {
    const float seconds = Clock::FrameTime();
    MultiplyBy({seconds, seconds, seconds, seconds});
}

void InputValues::InvertValues(const Channels<bool>& flagged) {
    Channels<float> signs;
    for (size_t i = 0; i < kCount; ++i) signs[i] = flagged[i] ? -1 : 1;
    // Going through factors of -1 and 1 leaves absent values absent.
    MultiplyBy(signs);
}

void InputValues::NullOutValues(const Channels<bool>& flagged) {
    for (size_t i = 0; i < kCount; ++i) {
        if (flagged[i]) (*this)[i].reset();
    }
}

std::string InputValues::Text() const {
    const auto text = [](std::optional<float> value) { return value ? ToText(*value) : "none"; };
    return Concat("horizontal ", text(Horizontal), ", vertical ", text(Vertical), ", zoom in ", text(ZoomIn),
                  ", zoom out ", text(ZoomOut));
}

}  // namespace Vantry::Cameras::Components

}  // namespace bw
