#pragma once

#include <string>
#include <string_view>

#include "pilot/hands.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace bw {

/// A test that plays levels given as text, at 30 frames a second. All three environments are a bare field of
/// 200 m with its origin at kOrigin, every briefing line is its own key, and the main menu is an empty scene.
class LevelTest : public WorldTest {
protected:
    static inline const Vec3 kOrigin{1000, 2, -500};
    /// Three lines of a level's file: a square of 80 m, the player in the south of it, facing east, and the
    /// longest time limit, which ends a level that has nothing else to end it.
    static constexpr std::string_view kField =
        "area = [[-40, -40], [40, 40]]\nplayer = { at = [0, -30], face = \"east\" }\ntime_limit = 3599\n";

    LevelTest();

    /// Loads it, as "level.toml", and plays one frame.
    void Load(int level, std::string text);
    /// Loads it and passes its opening.
    void Enter(int level, std::string text);
    /// Fails the test when the control cannot be reached.
    void Tap(std::string_view control);
    /// Replaces or adds a file of the data folder.
    void WriteData(const std::string& name, std::string_view text) const;

    Hands hands;

private:
    void BeforeFrame() override { hands.Act(); }

    ScratchFolder data_;
};

}  // namespace bw
