/*
 * Turns the wishes of a scripted player into finger events. Steer, Look, Hold and Tap only note
 * what is wanted; Act then works out a place for each finger, and Put compares it with places_ and
 * posts the difference. A thumb or look finger whose control changes lifts for a frame before it
 * goes down on the new one. Controls are found by way of a list that is renewed at intervals.
 */
#include "pilot/hands.h"

#include "engine/addons/touch/joystick.h"
#include "engine/addons/touch/look_pad.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/scene/clock.h"
#include "engine/ui/ui.h"

namespace bw {
namespace {

/// What a drag as long as the screen is high adds to a look axis.
constexpr float kAxisPerScreenHeight = 110;
constexpr double kRelistSeconds = 0.5;
const Vec2 kDragStart{0.45f, 0.58f};

}  // namespace

const std::vector<Ref<Object>>& Hands::controls() {
    // A new control can go unnoticed for up to half a second. Objects may also vanish between
    // listings, which is why the searches test each reference first.
    if (Clock::RealNow() - controlsListedAt_ > kRelistSeconds) {
        controlsListedAt_ = Clock::RealNow();
        controls_.clear();
        for (const Ref<PointerReceiver>& receiver : FindAll<PointerReceiver>(Hidden::Include)) {
            controls_.emplace_back(receiver->object());
        }
    }
    return controls_;
}

Ref<Object> Hands::Find(std::string_view control) {
    for (const Ref<Object>& each : controls()) {
        if (each && each->name() == control && Ui::Reachable(*each)) return each;
    }
    return nullptr;
}

template <class Kind>
Ref<Kind> Hands::FindUsable() {
    for (const Ref<Object>& each : controls()) {
        if (each && each->Get<Kind>() && Ui::Usable(*each)) return each->Get<Kind>();
    }
    return nullptr;
}

bool Hands::Hold(std::string_view control) {
    // A failed search clears held_, so asking for a control out of reach also lets go of the one
    // held before.
    held_ = Find(control);
    return static_cast<bool>(held_);
}

bool Hands::Tap(std::string_view control) {
    // A tap is under way while it waits for Act or while its finger is still down; the search is
    // then spared.
    const Ref<Object> found = tap_ || places_[TapFinger] ? nullptr : Find(control);
    return found && Tap(*found);
}

bool Hands::Tap(const Object& control) {
    if (tap_ || places_[TapFinger] || !Ui::Reachable(control)) return false;
    tap_ = Ui::ScreenRect(control)->center();
    return true;
}

void Hands::Rest() {
    stick_ = look_ = {};
    held_ = nullptr;
}

void Hands::Act() {
    WorkStick();
    WorkLookPad();
    // A finger that goes over to another button lifts first.
    const bool changes = std::exchange(heldLast_, held_) != held_ && places_[RightThumb];
    Put(RightThumb, held_ && !changes ? std::optional(Ui::ScreenRect(*held_)->center()) : std::nullopt);
    // Taking the wish leaves nothing for the next Act, and that is what lifts the finger one frame
    // later.
    Put(TapFinger, std::exchange(tap_, std::nullopt));
}

void Hands::WorkStick() {
    const Ref<Joystick> stick = stick_ == Vec2{} ? nullptr : FindUsable<Joystick>();
    const Ref<Object> base = stick ? &stick->object() : nullptr;
    const bool changes = std::exchange(stickLast_, base) != base && places_[LeftThumb];
    if (!stick || changes) return Put(LeftThumb, std::nullopt);

    const Rect area = *Ui::ScreenRect(*base);
    // Converts the stick's units to pixels. A base 150 units wide that covers 300 pixels gives 2,
    // so a travel of 50 at full deflection puts the thumb 100 pixels from the centre.
    const float pixelsPerUnit = area.size().x / Ui::SizeOf(*base).x;
    Put(LeftThumb, area.center() + stick_ * stick->travel * pixelsPerUnit);
}

void Hands::WorkLookPad() {
    const Vec2 screen = Display::Size();
    // On a screen 720 pixels high, 11 on an axis becomes a drag of 72 pixels.
    const Vec2 drag = std::exchange(look_, {}) * screen.y / kAxisPerScreenHeight;
    const Ref<LookPad> pad = FindUsable<LookPad>();
    const Ref<Object> area = pad ? &pad->object() : nullptr;
    if (std::exchange(padLast_, area) != area || !pad) return Put(LookFinger, std::nullopt);

    const std::optional<Vec2> place = places_[LookFinger];
    if (!place) {
        // The finger goes down only for a real drag, and only where the pad itself would receive
        // it. This frame's drag is spent on setting it down.
        const bool free = drag != Vec2{} && Ui::ReceiverAt(screen * kDragStart) == area;
        if (free) Put(LookFinger, screen * kDragStart);
    } else {
        // At the screen's edge the finger lifts, and starts again from the middle.
        Put(LookFinger,
            Rect{{}, screen}.Contains(*place + drag) ? std::optional(*place + drag) : std::nullopt);
    }
}

void Hands::Put(Digit finger, const std::optional<Vec2>& place) {
    using enum FingerEvent::Kind;
    const std::optional<Vec2> before = std::exchange(places_[finger], place);
    // An unchanged place posts nothing. A lift is posted at the last place, as there is no new
    // one.
    if (before != place)
        Input::Post(FingerEvent{!before ? Down
                                : place ? Move
                                        : Up,
                                finger, place.value_or(before.value_or(Vec2{}))});
}

}  // namespace bw
