#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace bw {

/// The bytes that a fuzzer hands over, as text.
inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A world whose data folder is the game's, but for the files put into it. Each input gets a new one.
class FuzzStage {
public:
    FuzzStage();
    FuzzStage(const FuzzStage&) = delete;
    FuzzStage& operator=(const FuzzStage&) = delete;
    ~FuzzStage();

    /// Writes a file of the data folder, which the game's files are then read around.
    void Put(std::string_view name, std::string_view contents);
    /// A folder of its own, empty at first, for what is no data file.
    const std::string& scratch() const { return scratch_; }

private:
    std::string data_;
    std::string scratch_;
    std::unique_ptr<World> world_;
};

}  // namespace bw
