/*
 * Builds a crowded world full of random choices, plays it for 1000 steps and checks that a second
 * process ends with the same state hash. The parent plays its own world first, then starts its own
 * program again with an environment variable set and a filter for this one test. The child
 * scrambles its heap before it builds the same yard, prints its hash line and returns. The parent
 * then searches the child's output for its own line.
 */
#include <cstdio>
#include <filesystem>

#include "engine/core/strings.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/props.h"

namespace bw {
namespace {

using namespace Props;
using Repeatability = WorldTest;

constexpr const char* kChildVariable = "BREAKWATER_REPEAT_CHILD";
constexpr std::string_view kHashLabel = "state hash ";

Vec3 Anywhere(float height) {
    return {Random().Float(-20, 20), height, Random().Float(-20, 20)};
}

/// Roams, drops crates and kicks what it meets, so that any change of order changes the world.
class Rover final : public Component {
    void OnStart() override { StartRoutine(&Rover::Roam); }
    void OnTriggerEnter(Collider& other) override {
        if (const Ref<RigidBody> body = other.body()) body->Push(Random().InBall() * 4.0f, PushMode::Impulse);
    }
    Routine Roam() {
        for (;;) {
            Get<PathAgent>()->GoTo(Anywhere(0));
            Destroy(Crate(Anywhere(4)).object(), 6);
            co_await Wait(Random().Float(1, 4));
        }
    }
};

void BuildBusyYard() {
    Floor();
    for (int i = 0; i < 80; ++i) Block(Anywhere(0.5f));
    Navigation::Bake();
    for (int i = 0; i < 20; ++i) {
        Ball(Anywhere(3));
        Object& rover = At("rover", Anywhere(0));
        rover.Add<CapsuleShape>(0.3f, 1.8f, kUp * 0.9f);
        rover.Add<SphereShape>(3).SetTrigger(true);
        rover.Add<PathAgent>();
        rover.Add<Rover>();
    }
}

/// Leaves holes all over the heap, so that what is made next lies in another order in memory.
std::vector<std::vector<char>> ScrambleHeap() {
    // A generator of its own, so that the child takes no numbers from Random() that the parent
    // does not take.
    Rng rng(7);
    std::vector<std::vector<char>> blocks(20000);
    for (int i = 0; i < 60000; ++i) blocks[rng.Int(0, 20000)] = std::vector<char>(rng.Int(0, 1500), 'x');
    std::erase_if(blocks, [&](const auto&) { return rng.Chance(0.5f); });
    return blocks;
}

std::string OutputOf(const std::string& command) {
    std::string output;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // An int keeps EOF distinct from every byte. If popen failed, the loop ends at once and the
    // output stays empty, which fails the test.
    for (int c = 0; pipe && (c = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
    return output;
}

// The test runs itself a second time, in a process of its own.
TEST_F(Repeatability, TwoProcessesPlayTheSameWorld) {
    const bool child = std::getenv(kChildVariable) != nullptr;
    // Made before the yard and held to the end of the test, so that the holes are there when the
    // world allocates.
    const auto clutter = child ? ScrambleHeap() : std::vector<std::vector<char>>{};
    frameTime = 1.0f / 60;
    BuildBusyYard();
    Step(1000);
    const std::string line = Concat(kHashLabel, world().StateHash(), "\n");
    // The child has to leave here, or it would start a child in its turn, without end.
    if (child) {
        std::fputs(line.c_str(), stdout);
        return;
    }
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string output =
        OutputOf(Concat(kChildVariable, "=1 '", program, "' --gtest_filter='Repeatability.Two*'"));
    EXPECT_NE(output.find(line), std::string::npos) << line << output;
}

}  // namespace
}  // namespace bw
