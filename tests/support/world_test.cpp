/*
 * Owns the world a test plays in and collects what is logged meanwhile. Play and PlayUntil turn
 * seconds into a number of frames and go through Step, so BeforeFrame runs ahead of each one.
 * Errors that no test took by the time of destruction become failures.
 */
#include "support/world_test.h"

#include "engine/core/log.h"

namespace bw {

WorldTest::WorldTest() {
    Log::SetListener([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors_.emplace_back(line);
        if (level == Log::Level::Warning) warnings_.emplace_back(line);
    });
    Restart();
}

// The world ends while the listener is still set, so errors from its teardown count too; the
// listener then goes before the lists it writes to.
WorldTest::~WorldTest() {
    world_.reset();
    Log::SetListener({});
    for (const std::string& error : errors_) ADD_FAILURE() << "logged: " << error;
}

void WorldTest::Step(int count) {
    for (int i = 0; i < count; ++i) {
        BeforeFrame();
        world_->Step(frameTime);
    }
}

void WorldTest::Play(float seconds) {
    Step(Round(seconds / frameTime));
}

bool WorldTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // A condition that holds is asked once more on the same frame by the return below, so it must
    // bear a second call.
    for (int left = Round(seconds / frameTime); left > 0 && !condition(); --left) Step();
    return condition();
}

void WorldTest::Restart(std::uint64_t seed) {
    // Without this, make_unique would build the new world while the old one still exists.
    world_.reset();
    world_ = std::make_unique<World>(seed);
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    const auto text = [](Vec3 v) { return Concat("(", v.x, ", ", v.y, ", ", v.z, ")"); };
    return testing::AssertionFailure()
           << text(actual) << " is not within " << tolerance << " of " << text(expected);
}

}  // namespace bw
