/*
 * Turns the tutorial's shown instruction into touches. In each frame, Play looks the text up in a
 * table of localized keys, waits for a reading pause, and then steers, looks, taps a pointed
 * control or walks to a place. The text, the time it appeared and the record of taps carry over
 * between frames and start afresh when the text changes. While a known instruction shows, Play
 * returns true, which keeps the later skills from the hands even in frames where he does nothing.
 */
#include "pilot/on_foot/lessons.h"

#include "engine/addons/touch/look_pad.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/level/services/localize.h"
#include "game/player/movement/cover_position_player.h"
#include "game/player/state_manager.h"
#include "pilot/on_foot/targets.h"
#include "pilot/soldier_controls.h"

namespace bw {
namespace {

using Task = Lessons::Task;

/// The instructions that he understands, by their keys, and what they ask.
constexpr std::pair<std::string_view, Task> kInstructions[] = {
    {"movethejoystick", Task::Walk},    {"dragthefinger", Task::Look},
    {"pressfirebutton", Task::Press},   {"presstwogunbutton", Task::Press},
    {"pressjumpbutton", Task::Press},   {"pressgetubbutton", Task::Press},
    {"pressswitchbutton", Task::Press}, {"pressdogbutton", Task::Press},
    {"pressslowbutton", Task::Press},   {"pressrunbutton", Task::Press},
    {"presszoombutton", Task::Press},   {"pressstealthbutton", Task::CreepBehind},
    {"pressmeelebutton", Task::Press},  {"pressgotocover", Task::TakeCover},
};

// Real seconds, since slow motion is among the lessons.
constexpr double kReadingSeconds = 0.8;
// Least time between two taps; without it he would tap again in each frame while the hand still
// points.
constexpr double kPatience = 1.5;
/// How long a hand may point at nothing before he looks for what it wants.
constexpr double kPuzzledSeconds = 1.5;

constexpr float kFingerGap = 12;  ///< Canvas units beyond the fingertip.
constexpr float kBehind = 1.2f;   ///< Metres behind a soldier's back.
// Level distance at which Approach counts him as arrived and stops steering.
constexpr float kThere = 0.4f;
constexpr float kFarAhead = 60;

/// The instruction label's text, once it is typed out.
std::string ShownInstruction() {
    for (const Ref<Label>& label : FindAll<Label>()) {
        if (label->object().name() == "Instruction" && Ui::Shown(label->object())) return label->text();
    }
    return {};
}

/// The controls at which the hands on the screen point.
std::vector<Ref<Object>> PointedControls() {
    // Works from the picture alone: for each visible hand it takes the point just past the
    // fingertip and asks which control would receive a touch there.
    std::vector<Ref<Object>> pointed;
    for (const Ref<Image>& image : FindAll<Image>()) {
        const Object& hand = image->object();
        const Ref<Canvas> canvas = hand.GetUpward<Canvas>();
        const std::optional<Rect> box = Ui::ScreenRect(hand);
        if (!hand.name().starts_with("Hand") || !canvas || !box || !image->enabled() || !Ui::Shown(hand))
            continue;
        // The hand's own up axis, turned with it, so a hand that is rotated half a turn points
        // down the screen.
        const Vec3 finger = hand.rotation() * kUp;
        // Half the hand's height plus the gap, in screen units: a hand 100 units tall on a canvas
        // of scale 2 gives (50 + 12) * 2 = 124 from its centre. Without the gap the probe would
        // land on the edge of the hand.
        const float reach = (Ui::SizeOf(hand).y / 2 + kFingerGap) * canvas->scale();
        const Ref<Object> control = Ui::ReceiverAt(box->center() + Vec2{finger.x, finger.y} * reach);
        // A hand over the open picture points at a button that is not there yet.
        if (control && !control->Get<LookPad>() && Ui::Reachable(*control)) pointed.push_back(control);
    }
    return pointed;
}

// Empty when FindSoldiers yields nobody. Soldiers left to the dog are not in that list, so he does
// not creep up on them.
std::optional<Vec3> BehindNearestSoldier() {
    std::optional<Vec3> place;
    float nearest = kInfinity;
    for (const Target& soldier : FindSoldiers()) {
        const Object& man = *soldier.object;
        const float distance = Distance(man.position(), OnFoot::Position());
        if (distance < nearest) {
            nearest = distance;
            // Only the level part of his facing counts, so the place keeps the man's height. A man
            // at z = 5 who faces along +z gives z = 3.8.
            place = man.position() - Flat(man.forward()) * kBehind;
        }
    }
    return place;
}

// Nearest in a straight line, not by the way he must walk; of two equally near the first found
// stays.
std::optional<Vec3> NearestCover() {
    std::optional<Vec3> place;
    float nearest = kInfinity;
    for (const Ref<CoverPositionPlayer>& cover : FindAll<CoverPositionPlayer>()) {
        const float distance = Distance(cover->object().position(), OnFoot::Position());
        if (distance < nearest) {
            nearest = distance;
            place = cover->object().position();
        }
    }
    return place;
}

}  // namespace

std::optional<Task> Lessons::Read() {
    const std::string shown = ShownInstruction();
    if (shown.empty()) return std::nullopt;
    for (const auto& [key, task] : kInstructions) {
        // The whole localized string must be equal, so the match follows the language in use, and
        // a text outside the table gives no task.
        if (Localize::GetLocalizedString(key) == shown) return task;
    }
    return std::nullopt;
}

bool Lessons::Play(Hands& hands) {
    const std::optional<Task> task = Read();
    // False passes the frame on to the next skill. The instance is checked here because the cover
    // task below reads it without asking again.
    if (!task || !StateManager::Instance) return false;
    const double now = Clock::RealNow();
    // A new text restarts the reading pause and the turn-taking between hands. Setting the last
    // tap infinitely far back lets the first tap come without waiting out the patience left from
    // the previous instruction.
    if (const std::string shown = ShownInstruction(); shown != instruction_) {
        instruction_ = shown;
        readAt_ = now;
        presses_ = 0;
        pressedAt_ = -kInfinity;
    }
    if (now - readAt_ < kReadingSeconds) return true;

    switch (*task) {
        case Task::Walk: hands.Steer({0, 1}); break;
        case Task::Look: hands.Look({1, 0}); break;
        case Task::Press:
            // Press takes a remainder by the number of pointed controls, so it may be called only
            // when there is at least one.
            if (!PointedControls().empty()) {
                Press(hands);
            } else if (presses_ == 0 && now - readAt_ > kPuzzledSeconds) {
                // What he is to press may be out there, where the view looks. Once he has pressed it, he
                // waits.
                hands.Steer({0, 1});
            }
            break;
        case Task::CreepBehind:
            if (!PointedControls().empty()) {
                Press(hands);
            } else if (const std::optional<Vec3> place = BehindNearestSoldier()) {
                Approach(hands, *place);
            }
            break;
        case Task::TakeCover:
            // Once he is in cover he stands still, but Play still returns true until the
            // instruction goes.
            if (const std::optional<Vec3> cover = NearestCover(); cover && !StateManager::Instance->inCover) {
                Approach(hands, *cover);
            }
            break;
    }
    return true;
}

void Lessons::Press(Hands& hands) {
    const std::vector<Ref<Object>> pointed = PointedControls();
    if (Clock::RealNow() - pressedAt_ < kPatience) return;
    // Taps 0, 1, 2 on two pointed controls go to the first, the second and the first again. The
    // count and the time move on only when Tap returns true; otherwise he tries the same control
    // in the next frame.
    if (hands.Tap(*pointed.at(static_cast<size_t>(presses_) % pointed.size()))) {
        pressedAt_ = Clock::RealNow();
        ++presses_;
    }
}

void Lessons::Approach(Hands& hands, Vec3 place) {
    if (Length(Flat(place - OnFoot::Position())) < kThere) return;
    // He walks to the wayfinder's next point, not straight to the place, and looks along the same
    // way.
    const Vec3 next = wayfinder_.NextPoint(OnFoot::Position(), place);
    OnFoot::AimAt(hands,
                  OnFoot::LineOfFire().origin + Normalized(Flat(next - OnFoot::Position())) * kFarAhead);
    OnFoot::SteerToward(hands, next);
}

}  // namespace bw
