#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace bw {

/// A test in a fresh world. It fails when an error is logged that it did not take.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Plays `count` frames of `frameTime` each.
    void Step(int count = 1);
    /// Plays frames for `seconds` of real time.
    void Play(float seconds);
    /// Plays frames until `condition` holds; false when `seconds` pass first.
    bool PlayUntil(const std::function<bool()>& condition, float seconds);

    /// The lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }

    World& world() { return *world_; }
    /// Ends the world and begins another, as a new run of the program would.
    void Restart(std::uint64_t seed = 1);

    float frameTime = 0.02f;  ///< One physics step a frame, unless a test changes it.

private:
    virtual void BeforeFrame() {}

    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::unique_ptr<World> world_;
};

/// For EXPECT_TRUE(Near(actual, expected)).
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace bw
