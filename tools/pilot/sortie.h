#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "pilot/hit_tally.h"
#include "pilot/pilot.h"

namespace bw {

class TempGameManager;

/// A run of the whole game by the pilot: from the first scene, through the menus, to the end of one level.
/// The profile is kept in memory, unless the orders name a folder for it, and starts with the earlier levels
/// completed.
class Sortie {
public:
    static constexpr float kFrameTime = 1.0f / 30;

    struct Orders {
        int level = 1;
        std::uint64_t seed = 1;
        bool idle = false;  ///< Touch nothing after the briefing.
        float limit = 900;  ///< Seconds of the game's time, after which the pilot counts as stuck.
        std::optional<std::string> profile;  ///< A folder, as the game's own --profile.
        /// 0 easy, 1 medium, 2 hard; below 0 the profile's own, which is Easy in a fresh one.
        int difficulty = -1;
        /// Plays with a person's eyes and hands, and retries a lost level by its Retry button.
        bool newcomer = false;
    };
    enum class Outcome { Open, Complete, Lost, Stuck };

    /// A `first` skill comes before all others, the way in too, and keeps playing after the level ends.
    explicit Sortie(const Orders& orders, std::unique_ptr<Skill> first = nullptr);

    /// Lets the pilot act, and plays one frame.
    void Step(float seconds = kFrameTime) {
        Act();
        Play(seconds);
    }
    /// The pilot's half of a frame: what he touches, before the world plays it.
    void Act();
    /// The game's half: one frame of the world.
    void Play(float seconds = kFrameTime);

    Outcome outcome() const;
    /// Since the briefing ended.
    float playSeconds() const { return static_cast<float>(playFrames_) * kFrameTime; }
    /// "level 3: complete, 84.2 s, 0 errors, state 0123456789abcdef", with ", tries 2" for the newcomer.
    /// Equal states come from equal runs.
    std::string Report() const;
    /// The blows that the player took: "hits 14: median 22 m, most 31 m, 2 unseen".
    std::string Hits() const { return hits_.Summary(); }
    /// The tries at the level so far, the one under way among them.
    int tries() const { return losses_ + (Lost() ? 0 : 1); }
    /// A digest of where everything is.
    std::uint64_t state() const;

private:
    bool Lost() const;

    Orders orders_;
    HitTally hits_;
    int losses_ = 0;
    bool lossCounted_ = false;
    Ref<TempGameManager> level_;  ///< The level scene in play, to tell when another begins.
    World world_;
    Pilot pilot_;
    bool playsOn_ = false;  ///< Its pilot goes on when the level has ended.
    int frames_ = 0;
    int playFrames_ = 0;
};

}  // namespace bw
