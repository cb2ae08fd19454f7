#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "engine/input/input_event.h"
#include "pilot/skill.h"

namespace bw {

/// Plays like a child let loose: random touches, keys, the back key, drags, pauses, window resizes and
/// lost focus, all through the input queue, and frames of any length from 5 to 300 ms. While it plays
/// it looks for faults; afterwards it checks that the player can still walk, or else that buttons lead
/// back to the main menu. Learn it before the way into a level, which leads whenever the monkey lets go.
class Monkey final : public Skill {
public:
    enum class Ground {
        Level,  ///< Goes into a level and plays there; back in the menus it mostly lets the way in lead.
        Menus,  ///< Stays in the front end, and never starts a chapter.
    };
    static constexpr double kDefaultSeconds = 600;

    Monkey(Ground ground, std::uint64_t seed, double seconds = kDefaultSeconds);

    bool Play(Hands& hands) override;

    /// The length of the coming frame.
    float NextFrameSeconds();
    /// The run and its check afterwards are over.
    bool done() const { return phase_ == Phase::Done; }
    /// Each fault once, with where and when it was seen.
    const std::vector<std::string>& faults() const { return faults_; }
    /// Seconds that the monkey has played so far, by its own watch: the world's clock stops without focus.
    double seconds() const { return now_; }

private:
    enum class Phase { Chaos, Aftermath, Done };
    enum class Mood { Frantic, Resting, Yielding };

    void Inspect();
    void Fault(const std::string& what);
    void ChangeMood();
    void Fidget(Hands& hands);
    bool ShunsToTouch(const Object* control) const;
    /// Taps the way back to the main menu; true once its Play button is there.
    bool ReachTheMainMenu(Hands& hands);
    void TouchSomewhere();
    void TapAControl(Hands& hands);
    void PressAKey();
    void PostKey(Key key, bool down);
    void CalmDown();
    bool CheckAftermath(Hands& hands);

    Ground ground_;
    Rng rng_;
    double seconds_;
    double now_ = 0;
    Phase phase_ = Phase::Chaos;
    Mood mood_ = Mood::Frantic;
    double moodEndsAt_ = 0;
    int frames_ = 0;
    std::vector<Key> held_;
    std::vector<std::pair<int, Vec2>> fingers_;  ///< The monkey's own, apart from the hands'.
    bool focused_ = true;
    IVec2 size_;
    std::vector<std::string> faults_;
    // The aftermath.
    double aftermathAt_ = 0;
    std::optional<std::pair<Vec3, double>> walkedFrom_;  ///< Where and when.
    bool leaving_ = false;
};

/// Where a transform is not a finite number: "name/child: position (nan, 0, 1)", or nothing.
std::optional<std::string> FindBrokenTransform();
/// A living soldier or player whose feet are below the ground under him: "name at (x, y, z), 1.4 m under".
std::optional<std::string> FindBuried();

}  // namespace bw
