/*
 * Sets up a fixed device and profile, teaches the pilot his skills and runs the game frame by
 * frame until the level is decided. Each frame is Act, then Play, which steps the world, notices a
 * new level, updates the Lookout and counts frames and losses. outcome() is worked out afresh from
 * those counts and the level's ending, and Act, Play and Report all rely on it.
 */
#include "pilot/sortie.h"

#include <bit>
#include <iomanip>
#include <sstream>

#include "content/game_scenes.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "game/common/selected_level.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/temp_game_manager.h"
#include "pilot/menus.h"
#include "pilot/newcomer/limits.h"
#include "pilot/perception.h"
#include "pilot/reflexes.h"
#include "pilot/sight/lookout.h"
#include "pilot/sortie.h"

namespace bw {
namespace {

const IVec2 kScreen{1280, 720};
constexpr int kMemoryMegabytes = 4000;

/// FNV-1a over where everything is.
class StateHash {
public:
    // Hashes local poses, parent before children, so a moved parent changes only its own words.
    // The order of the children counts too.
    void AddTree(const Object& object) {
        const Vec3 position = object.localPosition();
        const Quat rotation = object.localRotation();
        for (const float number : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z}) {
            // The exact bits go in, so even the smallest difference in a float changes the digest.
            Add(std::bit_cast<std::uint32_t>(number));
        }
        Add(object.active());
        for (int i = 0; i < object.childCount(); ++i) AddTree(object.child(i));
    }

    std::uint64_t value() const { return value_; }

private:
    void Add(std::uint32_t word) { value_ = (value_ ^ word) * 0x100000001b3; }

    std::uint64_t value_ = 0xcbf29ce484222325;
};

/// After a loss, taps Retry on the end panel, as soon as it can be pressed.
class Retrier final : public Skill {
public:
    // Claims every frame while the level stands lost, whether or not the button can be pressed
    // yet.
    bool Play(Hands& hands) override {
        if (LevelEnding() != GameOverAndCompleteHandler::Ending::Lost) return false;
        hands.Tap("Retry");
        return true;
    }
};

bool InPlay() {
    return TempGameManager::Instance && TempGameManager::CutsceneOver;
}

}  // namespace

Sortie::Sortie(const Orders& orders, std::unique_ptr<Skill> first) : orders_(orders), world_(orders.seed) {
    // The same device everywhere, so that a seed means the same run.
    Display::SetSize(kScreen);
    Device::SetUserLanguage(Language::English);
    Device::SetMemoryMegabytes(kMemoryMegabytes);
    if (orders.profile) Preferences::Open(*orders.profile);
    // For level 3 this marks levels 1 and 2. It follows the opening of the profile, so that the
    // marks go into the one the orders name.
    for (int level = 1; level < orders.level; ++level) Preferences::WriteInt(Pref::LevelCompleted(level), 1);
    if (orders.difficulty >= 0) Preferences::WriteInt(Pref::DifficultLevel, orders.difficulty);
    if (orders.newcomer) {
        Perception::Adopt(NewcomersPerception());
        Reflexes::BecomeNewcomer(orders.seed);
        pilot_.Learn(std::make_unique<Retrier>());
    }

    // Must be read before the move below, which leaves `first` null.
    playsOn_ = first != nullptr;
    if (first) pilot_.Learn(std::move(first));
    pilot_.Learn(std::make_unique<WayIn>());
    // An idle run still has WayIn, and so gets through the menus.
    if (!orders.idle) pilot_.LearnToFight();
    AddGameScenes();
    Scenes::Load(0);
}

void Sortie::Act() {
    if (playsOn_ || outcome() == Outcome::Open) pilot_.Act();
}

void Sortie::Play(float seconds) {
    world_.Step(seconds);
    // A retry brings a new manager object, so comparing the objects catches it even when the level
    // number is the same. While there is no manager, level_ keeps the last one.
    if (TempGameManager::Instance && TempGameManager::Instance.get() != level_.get()) {
        // A level begins, or begins again after Retry: what the eyes and hands knew belongs to the last.
        level_ = TempGameManager::Instance;
        // Comes before Watch, so that the first look at the new level is kept.
        Lookout::Current().Forget();
        Reflexes::Current().Forget();
    }
    Lookout::Current().Watch();
    ++frames_;
    if (LevelEnding() == GameOverAndCompleteHandler::Ending::Lost) {
        // The ending stays Lost for many frames; the flag lets only the first of them count, and
        // clears once the ending changes.
        if (!std::exchange(lossCounted_, true)) ++losses_;
    } else {
        lossCounted_ = false;
    }
    // A newcomer with tries left is still Open while the end panel shows, so those frames have to
    // be kept out of the play time here.
    const bool retrying = LevelEnding() == GameOverAndCompleteHandler::Ending::Lost;
    if (InPlay() && outcome() == Outcome::Open && !retrying) ++playFrames_;
}

Sortie::Outcome Sortie::outcome() const {
    using Ending = GameOverAndCompleteHandler::Ending;
    const Ending ending = LevelEnding();
    if (ending == Ending::Lost && Lost()) return Outcome::Lost;
    // A win in a level other than the one ordered counts as Stuck.
    if (ending == Ending::Won) return SelectedLevel() == orders_.level ? Outcome::Complete : Outcome::Stuck;
    // Counts every frame from the start, menus included, at the fixed frame time whatever Play was
    // given: a limit of 900 s is about 27,000 frames. A loss with tries left ends up here too.
    return static_cast<float>(frames_) * kFrameTime > orders_.limit ? Outcome::Stuck : Outcome::Open;
}

std::uint64_t Sortie::state() const {
    StateHash state;
    for (const Object* root : RootObjects()) state.AddTree(*root);
    return state.value();
}

std::string Sortie::Report() const {
    // Indexed by the value of Outcome, so the order must match the enum's.
    constexpr std::array kOutcomes{"open", "complete", "lost", "stuck"};
    std::ostringstream line;
    line << "level " << orders_.level << ": " << kOutcomes.at(static_cast<size_t>(outcome())) << ", "
         << std::fixed << std::setprecision(1) << playSeconds() << " s, " << Log::ErrorCount()
         << " errors, state " << std::hex << std::setfill('0') << std::setw(16) << state();
    // The state left the stream in hexadecimal; without std::dec, 10 tries would print as "a".
    if (orders_.newcomer) line << std::dec << ", tries " << tries();
    return line.str();
}

// True only while a counted loss stands and no try is left. With two tries allowed, the first loss
// gives 1 >= 2, and the run stays open for the retry.
bool Sortie::Lost() const {
    const int allowed = orders_.newcomer ? NewcomerLimits::kTries : 1;
    return lossCounted_ && losses_ >= allowed;
}

}  // namespace bw
