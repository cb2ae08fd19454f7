#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/rng.h"
#include "engine/scene/service.h"

namespace bw {

struct WorldState;

/// Everything that is played: objects, time, chance and the engine's services. One exists at a time,
/// and the engine's free functions act on it. It needs no window, GPU or sound card, and the same
/// seed, frame times and input give the same world.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Throws when there is none.
    static World& Current();

    /// Plays one frame that lasted `realSeconds`; more than a third of a second counts as a third.
    void Step(float realSeconds);

    /// The world's one `T`, made on first use.
    template <class T>
    T& service() {
        static const size_t index = NextServiceIndex();
        if (index >= byIndex_.size() || !byIndex_[index]) Install(index, std::make_unique<T>());
        return static_cast<T&>(*byIndex_[index]);
    }

    /// A digest of time, chance and every object's name, switch and pose, to compare two runs.
    std::uint64_t StateHash() const;

    /// For the scene module only.
    WorldState& state() { return *state_; }

private:
    static size_t NextServiceIndex();
    void Install(size_t index, std::unique_ptr<Service> service);
    void RunServices(void (Service::*phase)());
    void ChangeSceneIfDue();
    void RunPhysicsStep();

    std::unique_ptr<WorldState> state_;
    std::vector<std::unique_ptr<Service>> services_;
    std::vector<Service*> byIndex_;
    std::vector<Service*> inOrder_;
};

/// The current world's one `T`.
template <class T>
T& Use() {
    return World::Current().service<T>();
}

/// The current world's generator. Every draw that affects play comes from here.
Rng& Random();

}  // namespace bw
