/*
 * Plays at random for a set time, then checks that the game still works. During chaos a mood
 * decides whether a frame is rested, left to the way in, or filled by Fidget with taps, touches,
 * keys and window events. CalmDown then releases what chaos held, and CheckAftermath wants the
 * player to walk, or the main menu to be reached, before time runs out. All this is timed by now_,
 * which grows in NextFrameSeconds, so that belongs to each frame once. Every tenth Play also
 * inspects the scene for faults.
 */
#include "pilot/monkey.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "game/common/scene_names.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/temp_game_manager.h"
#include "game/soldiers/character_stats.h"

namespace bw {
namespace {

/// The hands use fingers 0 to 3.
constexpr int kFirstFinger = 4, kFingerCount = 3;
constexpr int kInspectEveryFrames = 10;
/// How far below the lowest ground under him a body may be before it counts as buried.
constexpr float kBuriedDepth = 0.5f;
constexpr float kGroundProbeHeight = 400;
/// The aftermath: how long the player is steered, how far he must get, and how long a way out may take.
constexpr double kWalkSeconds = 3, kAftermathSeconds = 90;
constexpr float kWalkedMetres = 0.3f;
const IVec2 kSmallestWindow{320, 200}, kLargestWindow{2560, 1440};

/// Buttons that a player presses more than others: they change the scene, or the panel.
constexpr std::array kFavourites{"Pause", "Resume", "Restart", "Retry", "Leave", "MainMenu",
                                 "Next",  "Skip",   "Play",    "Back",  "Close", "Settings"};
/// Buttons that start a chapter, which the monkey of the menus leaves alone.
constexpr std::array kChapterStarters{"PlayChapter"};
/// A person who quits ends the run.
constexpr std::array kUntouched{"Quit"};
/// What closes a window that stands in the way, in the menus or in a level, or ends a briefing.
constexpr std::array kClosers{"Done", "Close", "No", "Resume", "Skip", "Next"};
/// The ways back to the main menu, the nearest first.
constexpr std::array kWaysOut{"Leave", "MainMenu", "Pause", "Back"};

bool InPlay() {
    return TempGameManager::Instance && TempGameManager::CutsceneOver;
}

bool Ended() {
    const Ref<GameOverAndCompleteHandler> endings = GameOverAndCompleteHandler::Instance;
    return endings && endings->ending() != GameOverAndCompleteHandler::Ending::None;
}

// Null is in no list, so the result of a search on the screen can be passed in unchecked.
bool Named(const Object* control, const auto& names) {
    return control && std::ranges::find(names, control->name()) != names.end();
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

std::string PathOf(const Object& object) {
    return object.parent() ? Concat(PathOf(*object.parent()), '/', object.name()) : object.name();
}

// Checks an object before its children and stops at the first fault, so the path names the highest
// broken object on its branch. Local values are tested, as a parent's fault would otherwise show
// up in everything below it.
std::optional<std::string> BrokenIn(const Object& object) {
    const auto say = [&](std::string_view what, Vec3 v) {
        return Concat(PathOf(object), ": ", what, " (", v.x, ", ", v.y, ", ", v.z, ')');
    };
    if (!Finite(object.localPosition())) return say("position", object.localPosition());
    if (!Finite(object.localRotation())) return say("rotation", object.localEuler());
    if (!Finite(object.localScale())) return say("scale", object.localScale());
    for (int i = 0; i < object.childCount(); ++i) {
        if (std::optional<std::string> broken = BrokenIn(object.child(i))) return broken;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindBrokenTransform() {
    for (const Object* root : RootObjects()) {
        if (std::optional<std::string> broken = BrokenIn(*root)) return broken;
    }
    return std::nullopt;
}

std::optional<std::string> FindBuried() {
    for (const Ref<CharacterStats>& body : FindAll<CharacterStats>()) {
        // The dead are left out, wherever their bodies come to rest.
        if (body->health <= 0 || body->dead) continue;
        const Vec3 feet = body->object().position();
        // The ray starts 400 above the feet and runs 800, so it ends 400 below them.
        const Ray down{feet + kUp * kGroundProbeHeight, -kUp};
        const std::vector<Hit> hits =
            Physics::CastRayThrough(down, 2 * kGroundProbeHeight, kQueriedLayers, Among::Scenery);
        if (hits.empty()) continue;
        // The last hit is taken for the lowest ground, which relies on hits being ordered along
        // the ray. Feet at -2 under hits at 6 and 0 give a depth of 2 and are reported; a body in
        // the air gets a negative depth and is not.
        const float depth = hits.back().point.y - feet.y;
        if (depth > kBuriedDepth) {
            return Concat(PathOf(body->object()), " at (", feet.x, ", ", feet.y, ", ", feet.z, "), ", depth,
                          " m under ", PathOf(*hits.back().object));
        }
    }
    return std::nullopt;
}

// All chance comes from this one generator, so adding or dropping a draw anywhere shifts every
// later one for the same seed.
Monkey::Monkey(Ground ground, std::uint64_t seed, double seconds)
    : ground_(ground), rng_(seed ^ 0x6d6f6e6b6579), seconds_(seconds) {}

float Monkey::NextFrameSeconds() {
    const float draw = rng_.Float();
    // Outside chaos the frames are an even 1/30 s. In chaos 70 in 100 are ordinary, 25 range from
    // 5 to 100 ms, and 5 are hitches of up to 0.3 s.
    const float length = phase_ != Phase::Chaos ? 1.0f / 30
                         : draw < 0.7f          ? rng_.Float(1.0f / 60, 1.0f / 25)
                         : draw < 0.95f         ? rng_.Float(0.005f, 0.1f)
                                                : rng_.Float(0.1f, 0.3f);
    now_ += length;
    return length;
}

void Monkey::Fault(const std::string& what) {
    const std::string line = Concat(Scenes::CurrentName(), " at ", Round(seconds()), " s: ", what);
    // Repeats are dropped only against the last line. The time in it is rounded, so a lasting
    // fault found at 12.2 s and 12.4 s is noted once, and again when the second changes.
    if (faults_.empty() || faults_.back() != line) faults_.push_back(line);
}

void Monkey::Inspect() {
    if (const std::optional<std::string> broken = FindBrokenTransform())
        Fault(Concat("not a number: ", *broken));
    if (const std::optional<std::string> buried = FindBuried()) Fault(Concat("buried: ", *buried));
}

bool Monkey::Play(Hands& hands) {
    if (size_ == IVec2{}) size_ = Display::Size();
    if (++frames_ % kInspectEveryFrames == 0) Inspect();
    switch (phase_) {
        case Phase::Chaos:
            if (seconds() >= seconds_) {
                CalmDown();
                // False gives the frame away to another skill, here and below; true keeps it, even
                // when nothing was done.
                return false;
            }
            if (now_ >= moodEndsAt_) ChangeMood();
            // Keys and touches that were down stay down through a rest.
            if (mood_ == Mood::Resting) return true;
            // Once the level is in play there is nothing to yield for, and the rest of this mood
            // is spent fidgeting.
            if (mood_ == Mood::Yielding && !InPlay()) return false;
            Fidget(hands);
            return true;
        case Phase::Aftermath: return CheckAftermath(hands);
        case Phase::Done: return true;
    }
    return false;
}

void Monkey::ChangeMood() {
    const float draw = rng_.Float();
    // In the level's variant, the way in leads through the menus most of the time.
    const bool lead = ground_ == Ground::Level && !InPlay() && rng_.Chance(0.8f);
    // On the way into a level 80 in 100 moods yield, 3 rest and 17 are frantic. In play, or in the
    // menus, it is 15 resting to 85 frantic.
    mood_ = lead ? Mood::Yielding : draw < 0.15f ? Mood::Resting : Mood::Frantic;
    moodEndsAt_ = now_ + rng_.Float(0.5f, mood_ == Mood::Resting ? 8 : 5);
}

void Monkey::Fidget(Hands& hands) {
    if (ground_ == Ground::Menus && TempGameManager::Instance && rng_.Chance(0.05f)) {
        PostKey(Key::Back, true);  // A level was reached after all: back to the menus.
        PostKey(Key::Back, false);
    }
    // The chances below are drawn separately, so one frame can carry several kinds of input or
    // none.
    const float draw = rng_.Float();
    if (draw < 0.25f) TapAControl(hands);
    if (rng_.Chance(0.3f)) TouchSomewhere();
    if (rng_.Chance(0.15f)) PressAKey();
    if (rng_.Chance(0.05f)) hands.Steer(rng_.InDisc());
    if (rng_.Chance(0.1f)) hands.Look(rng_.InDisc() * 0.3f);
    if (rng_.Chance(0.003f)) {
        PostKey(Key::Back, true);
        PostKey(Key::Back, false);
    }
    if (rng_.Chance(0.003f)) {
        // The upper bound of Int is left out of the draw, hence the 1 added to reach the largest
        // window.
        size_ = {rng_.Int(kSmallestWindow.x, kLargestWindow.x + 1),
                 rng_.Int(kSmallestWindow.y, kLargestWindow.y + 1)};
        Input::Post(ResizeEvent{size_});
    }
    // Focus is lost rarely and soon regained: on average it stays for 500 fidgeting frames and is
    // away for 20.
    if (rng_.Chance(focused_ ? 0.002f : 0.05f)) {
        focused_ = !focused_;
        Input::Post(FocusEvent{focused_});
    }
    // Maps the disc onto the window: {1, 0} becomes {1, 0.5} of its size, the middle of one side.
    if (rng_.Chance(0.05f))
        Input::Post(MouseMoveEvent{(rng_.InDisc() * 0.5f + 0.5f) * Vec2(size_), rng_.InDisc() * 40.0f});
    if (rng_.Chance(0.01f)) Input::Post(WheelEvent{static_cast<float>(rng_.Int(-3, 4))});
}

void Monkey::TapAControl(Hands& hands) {
    std::vector<Ref<Object>> reachable;
    for (const Ref<PointerReceiver>& receiver : FindAll<PointerReceiver>()) {
        Object& control = receiver->object();
        if (!Ui::Reachable(control)) continue;
        if (ShunsToTouch(&control)) continue;
        reachable.emplace_back(&control);
        // Listed a second time, a favourite is twice as likely: "Pause" among three plain buttons
        // is drawn 2 times in 5.
        if (Named(&control, kFavourites)) reachable.emplace_back(&control);
    }
    if (!reachable.empty()) hands.Tap(*rng_.Pick(reachable));
}

bool Monkey::ShunsToTouch(const Object* control) const {
    return Named(control, kUntouched) || (ground_ == Ground::Menus && Named(control, kChapterStarters));
}

/// "Next under Veil, Skip under Veil": shown controls that a touch would not reach, and what takes it.
std::string CoveredControls() {
    std::string covered;
    for (const Ref<PointerReceiver>& receiver : FindAll<PointerReceiver>()) {
        const Object& control = receiver->object();
        // Controls that are not usable are no fault; what counts is one that is usable and yet out
        // of reach.
        if (!Ui::Usable(control) || Ui::Reachable(control)) continue;
        const Ref<Object> cover = Ui::HitAt(Ui::ScreenRect(control)->center());
        covered += Concat(covered.empty() ? "" : ", ", control.name(), " under ",
                          cover ? PathOf(*cover) : std::string("nothing"));
    }
    return covered;
}

// Makes one tap at most and reports success only on a later call, when "Play" is in reach in the
// main menu. The ways out go before the closers, so a window is closed only when none of them can
// be tapped.
bool Monkey::ReachTheMainMenu(Hands& hands) {
    if (Scenes::CurrentName() == SceneName::MainMenu && hands.Find("Play")) return true;
    for (const char* way : kWaysOut) {
        if (hands.Tap(way)) return false;
    }
    for (const char* closer : kClosers) {
        if (hands.Tap(closer)) return false;
    }
    return false;
}

void Monkey::TouchSomewhere() {
    using enum FingerEvent::Kind;
    // Gives fingers 4 to 6, which cannot clash with those of the hands.
    const int finger = kFirstFinger + rng_.Int(0, kFingerCount);
    const auto down = std::ranges::find(fingers_, finger, &std::pair<int, Vec2>::first);
    const Vec2 screen(size_);
    if (down == fingers_.end()) {
        const Vec2 place{rng_.Float(0, screen.x), rng_.Float(0, screen.y)};
        // The place is tested only as the finger goes down; later drags may pass over a shunned
        // control.
        if (ShunsToTouch(Ui::ReceiverAt(place).get())) return;
        fingers_.emplace_back(finger, place);
        Input::Post(FingerEvent{Down, finger, place});
    } else if (rng_.Chance(0.3f)) {
        Input::Post(FingerEvent{Up, finger, down->second});
        fingers_.erase(down);
    } else {
        // Drags may leave the screen; a person's finger can slide off its edge.
        down->second += rng_.InDisc() * screen.y * 0.2f;
        Input::Post(FingerEvent{Move, finger, down->second});
    }
}

void Monkey::PressAKey() {
    // Half the time a held key is let go instead, which keeps held_ from growing without end.
    if (!held_.empty() && rng_.Chance(0.5f)) {
        const size_t which = static_cast<size_t>(rng_.Int(0, static_cast<int>(held_.size())));
        PostKey(held_[which], false);
        return;
    }
    const auto key = static_cast<Key>(rng_.Int(static_cast<int>(Key::A), static_cast<int>(Key::Count)));
    // In the menus this key is left to Fidget, which posts it at its own, rarer chance.
    if (key == Key::Back && ground_ == Ground::Menus) return;
    PostKey(key, true);
    if (rng_.Chance(0.6f)) PostKey(key, false);  // A tap; the rest are held for a while.
}

void Monkey::PostKey(Key key, bool down) {
    const auto held = std::ranges::find(held_, key);
    // A key is listed once however often it is pressed, though each press is still posted.
    // CalmDown can release only what is listed here, so key events must go through this method.
    if (down && held == held_.end()) held_.push_back(key);
    if (!down && held != held_.end()) held_.erase(held);
    Input::Post(KeyEvent{key, down});
}

void Monkey::CalmDown() {
    using enum FingerEvent::Kind;
    while (!held_.empty()) PostKey(held_.back(), false);
    // Without these lifts the game would go into the aftermath with touches that no one ends.
    for (const auto& [finger, place] : fingers_) Input::Post(FingerEvent{Up, finger, place});
    fingers_.clear();
    if (!focused_) Input::Post(FocusEvent{focused_ = true});
    // Posted also when the display does not yet agree with size_, so that a resize still on its
    // way cannot outlast chaos.
    if (size_ != Display::Size() || size_ != IVec2{1280, 720}) Input::Post(ResizeEvent{size_ = {1280, 720}});
    phase_ = Phase::Aftermath;
    aftermathAt_ = now_;
}

bool Monkey::CheckAftermath(Hands& hands) {
    // The limit covers walking, briefing and the way out together, and is tested first so that no
    // branch below can run on for ever.
    if (now_ - aftermathAt_ > kAftermathSeconds) {
        Fault(Concat(ground_ == Ground::Menus ? "the main menu cannot be reached by its buttons"
                                              : "the player can neither move nor leave by a button",
                     " (time runs at ", Clock::Scale(), "; covered: ", CoveredControls(), ')'));
        phase_ = Phase::Done;
        return true;
    }
    const Ref<Object> player = TempGameManager::Instance ? TempGameManager::Instance->Control : nullptr;
    const bool canWalk =
        ground_ == Ground::Level && !leaving_ && InPlay() && !Ended() && player && player->activeInScene();
    if (canWalk) {
        // Set once, on the first frame in which he can walk. The distance is measured straight
        // from there, so swaying to and fro does not pass.
        if (!walkedFrom_) walkedFrom_ = {player->position(), now_};
        if (Distance(player->position(), walkedFrom_->first) >= kWalkedMetres) {
            phase_ = Phase::Done;
            return true;
        }
        // After 3 s without getting 0.3 m away, walking is given up for good and the buttons must
        // do.
        leaving_ = now_ - walkedFrom_->second > kWalkSeconds;
        hands.Steer({0, 1});
        return true;
    }
    const bool briefing = TempGameManager::Instance && !InPlay() && !Ended();
    if (ground_ == Ground::Level && !leaving_ && briefing) return false;  // The way in leads into play.
    // From here on the walk is not tried again, even if the level comes back into play. The menus'
    // variant gets here at once.
    leaving_ = true;
    if (ReachTheMainMenu(hands)) phase_ = Phase::Done;
    return true;
}

}  // namespace bw
