#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bw {

/// Names a parameter of an animation controller. Pass a string; only its hash is kept.
class ParameterName {
public:
    constexpr ParameterName() = default;
    constexpr ParameterName(std::string_view text) {
        for (const char letter : text) hash_ = (hash_ ^ static_cast<unsigned char>(letter)) * kPrime;
    }
    constexpr ParameterName(const char* text) : ParameterName(std::string_view(text)) {}
    ParameterName(const std::string& text) : ParameterName(std::string_view(text)) {}

    constexpr bool operator==(const ParameterName&) const = default;

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3;

    std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace bw
