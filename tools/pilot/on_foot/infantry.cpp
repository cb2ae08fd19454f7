/*
 * Plays the soldier on foot, one turn for each call of Play. A planted bomb comes first; otherwise
 * he shoots the best visible target, and with none he goes to cover, turns toward pain, watches
 * the dog's prey or runs his errand, in that order. Survey refreshes the fixtures and the errand
 * now and then, while soldiers are looked up anew each time targets are gathered. Engage records
 * whom he fights and since when, and ChooseMark and Survey build on that in later turns.
 */
#include "pilot/on_foot/infantry.h"

#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/player/hud/button_controller.h"
#include "game/player/input_handler.h"
#include "game/player/movement/cover_position_player.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/player/state_manager.h"
#include "game/soldiers/companions/dog_script.h"
#include "pilot/newcomer/limits.h"
#include "pilot/on_foot/fixtures.h"
#include "pilot/perception.h"
#include "pilot/reflexes.h"
#include "pilot/soldier_controls.h"

namespace bw {
namespace {

using Kind = Target::Kind;
using Use = Arsenal::Use;

// In metres.
constexpr float kEngageRange = 38;
constexpr float kRequiredRange = 55;
constexpr float kScopeFrom = 30;
constexpr float kScopeRange = 120;
constexpr float kClearOfBomb = 8;
constexpr float kFarAhead = 60;
/// How much nearer a target seems that shoots back, and one he is already aiming at.
constexpr float kThreatBonus = 25;
constexpr float kEngagedBonus = 12;

// In seconds.
constexpr float kRethinkAfter = 0.5f;
constexpr float kGiveUpAfter = 12;
constexpr float kShunFor = 2.5f;
constexpr float kRestlessAfter = 12;
/// For this long after a hit, he counts as under fire.
constexpr float kStillUnderFire = 1.5f;

bool InControl(Hands& hands) {
    return PlayerControl::Instance && !PlayerControl::Instance->Car && hands.Find("Stick");
}

// Without its sign, a moment that lies ahead of a restarted clock also grows old, and a moment of
// minus infinity is infinitely long ago.
float Since(float moment) {
    return std::abs(Clock::Now() - moment);
}

Use UseFor(const Target& target) {
    // Armour asks for a rocket even when he has no launcher; RangeFor then gives 0, which rules
    // the target out.
    if (target.kind == Kind::Armour) return Use::Rocket;
    const bool far = Distance(target.object->position(), OnFoot::Position()) > kScopeFrom;
    return target.kind == Kind::Gunner && far && Arsenal::Carries(Use::Scope) ? Use::Scope : Use::Ordinary;
}

float RangeFor(const Target& target) {
    const Use use = UseFor(target);
    if (!Arsenal::Carries(use)) return 0;
    if (use == Use::Scope) return kScopeRange;
    // A person takes on a gun's crew, men behind sandbags, from as near as he would a soldier.
    const bool crew = target.kind == Kind::Gunner && Perception::Current().PlaysAsAPerson();
    // A required camera is shot at from 55 m. A required gunner without the scope has the same
    // range, but 38 m when playing as a person.
    return target.required && target.kind != Kind::Soldier && !crew ? kRequiredRange : kEngageRange;
}

Ref<Object> PlantedBomb() {
    for (const Ref<Object>& bomb : ButtonController::Instance->Bombs) {
        if (bomb && bomb->activeInScene()) return bomb;
    }
    return nullptr;
}

}  // namespace

bool Infantry::Play(Hands& hands) {
    if (!InControl(hands)) return false;
    if (Since(surveyedAt_) > kRethinkAfter) Survey();
    // Called before the bomb can end the turn, so that health_ keeps up and a hit taken while
    // running away is noticed.
    const bool underFire = UnderFire();
    if (SetOffBomb(hands)) return true;

    const std::vector<Target> targets = Targets();
    // Hit, a person leaves what is not fighting him, such as a camera, and seeks who shoots: in his sight,
    // else by the cover near him or the way the pain arrow points.
    const bool fightersOnly = underFire && PainBearing(OnFoot::Position());
    const std::optional<Mark> mark = ChooseMark(targets, fightersOnly);
    Engage(mark ? mark->target->object : nullptr);
    arsenal_.KeepLoaded(hands, mark.has_value());
    if (DogScript::Instance && !DogScript::Instance->AttackMode) hands.Tap("Dog");

    if (mark) {
        Shoot(hands, *mark);
    } else if (const std::optional<Vec3> cover = CoverWhenHit(underFire)) {
        Reflexes::Current().MayFire(false);
        Travel(hands, *cover);
    } else if (const std::optional<Vec3> bearing = PainBearing(OnFoot::Position())) {
        Reflexes::Current().MayFire(false);
        OnFoot::AimAt(hands, OnFoot::LineOfFire().origin + *bearing * kFarAhead);
    } else {
        Reflexes::Current().MayFire(false);
        arsenal_.Prepare(hands, Use::Ordinary);
        // The errand waits while the dog attacks, since he stands and keeps his view on its prey.
        if (!WatchTheDog(hands) && errand_) Travel(hands, *errand_);
    }
    return true;
}

bool Infantry::WatchTheDog(Hands& hands) {
    const Ref<DogScript> dog = DogScript::Instance;
    if (!dog || !dog->AttackMode || !dog->Target) return false;
    OnFoot::AimAt(hands, dog->Target->position() + kUp);
    return true;
}

void Infantry::Survey() {
    surveyedAt_ = Clock::Now();
    fixtures_ = FindFixtures();
    // While he fights, the fixtures are still refreshed but the errand stays as it was.
    if (engaged_) return;
    std::vector<Target> known = Targets();
    std::erase_if(known, [](const Target& target) { return !Perception::Current().Knows(*target.object); });
    // Restlessness counts from the last change of target, including the change to none, so it sets
    // in after 12 seconds without a fight.
    errand_ = errands_.Choose(known, Since(engagedAt_) > kRestlessAfter);
}

bool Infantry::UnderFire() {
    const float health = PlayerControl::Instance->Get<PlayerHealth>()->HealthBar->fill();
    // Compares with the fill of the last call and stores the new one in the same step. A fall from
    // 0.8 to 0.7 is a hit; healing is not.
    if (health < std::exchange(health_, health)) hitAt_ = Clock::Now();
    return Perception::Current().PlaysAsAPerson() && Since(hitAt_) <= kStillUnderFire;
}

std::optional<Vec3> Infantry::CoverWhenHit(bool underFire) {
    // Once in cover he gets no further place, so Play goes on to turn him toward the pain.
    if (!underFire || StateManager::Instance->inCover) return std::nullopt;
    std::optional<Vec3> nearest;
    for (const Ref<CoverPositionPlayer>& cover : FindAll<CoverPositionPlayer>()) {
        const Vec3 place = cover->object().position();
        const float distance = Distance(place, OnFoot::Position());
        if (distance < NewcomerLimits::kCoverWithin &&
            (!nearest || distance < Distance(*nearest, OnFoot::Position())))
            nearest = place;
    }
    return nearest;
}

std::vector<Target> Infantry::Targets() {
    // Fixtures may vanish between surveys. They are dropped before anyone gets the list, because
    // its users follow target.object without a test.
    std::erase_if(fixtures_, IsGone);
    std::vector<Target> targets = FindSoldiers();
    targets.insert(targets.end(), fixtures_.begin(), fixtures_.end());
    return targets;
}

bool Infantry::SetOffBomb(Hands& hands) {
    const Ref<Object> bomb = PlantedBomb();
    // Clear of the bomb he forgets the shelter, so the next bomb gets its own, and taps to set it
    // off. If the tap does not succeed, false lets the rest of the turn go on.
    if (!bomb || Distance(bomb->position(), OnFoot::Position()) > kClearOfBomb) {
        shelter_.reset();
        return bomb && hands.Tap("Detonate");
    }
    // Chosen once and kept while he is too near, so that he does not change direction as he runs.
    if (!shelter_) shelter_ = ShelterFrom(bomb->position());
    if (shelter_) Travel(hands, *shelter_);
    return true;
}

std::optional<Infantry::Mark> Infantry::ChooseMark(const std::vector<Target>& targets,
                                                   bool fightersOnly) const {
    std::optional<Mark> best;
    float bestScore = kInfinity;
    for (const Target& target : targets) {
        if (target.object == shunned_ && Since(shunnedAt_) < kShunFor) continue;
        if (fightersOnly && !target.threat) continue;
        const float distance = Distance(target.object->position(), OnFoot::Position());
        // A threat at 35 m scores 10 and beats an idle target at 20 m. If he is already aiming at
        // that idle one, it scores 8 and he stays with it.
        const float score =
            distance - (target.threat ? kThreatBonus : 0) - (target.object == engaged_ ? kEngagedBonus : 0);
        // Range is judged by the true distance, not the score. These cheap tests come before the
        // search for a visible point.
        if (distance > RangeFor(target) || score >= bestScore) continue;
        if (!Perception::Current().MayEngage(*target.object)) continue;
        if (const std::optional<Vec3> point =
                VisiblePoint(target, OnFoot::EyeWhenFacing(target.points.front()))) {
            // The mark points into the caller's list, which must outlive it unchanged.
            best = Mark{&target, *point};
            bestScore = score;
        }
    }
    return best;
}

void Infantry::Engage(Ref<Object> target) {
    if (std::exchange(engaged_, target) != target) {
        engagedAt_ = Clock::Now();
        // Makes the next turn survey at once, so that he leaves a fight with a fresh errand
        // instead of the one from before it.
        if (!target) surveyedAt_ = -kInfinity;
    } else if (target && Since(engagedAt_) > kGiveUpAfter) {
        // After 12 seconds on one target, ChooseMark passes it over for 2.5 seconds, which gives
        // others a chance or sends him to a better spot. Just one target is shunned at a time.
        shunned_ = target;
        shunnedAt_ = Clock::Now();
    }
}

void Infantry::Shoot(Hands& hands, const Mark& mark) {
    const Use use = UseFor(*mark.target);
    const bool ready = arsenal_.Prepare(hands, use);
    const float miss = OnFoot::AimAt(
        hands, Reflexes::Current().Settle(*mark.target->object, mark.point, OnFoot::LineOfFire().origin));
    const StateManager& state = *StateManager::Instance;
    // In cover that lets him aim neither over it nor round its sides, he pulls the stick back and
    // leaves the trigger alone this turn.
    if (state.inCover && !state.crouchCover && !state.aimAtSides) return hands.Steer({0, -1});
    // Against a threat he need not wait for the aim to settle, but the line of fire must still
    // hit. An idle target can wait until the miss is under 0.2.
    const bool steady = mark.target->threat || miss < 0.2f;
    // A person too fires once he sees his crosshair on the mark; his miss keeps it off now and then.
    if (Reflexes::Current().MayFire(ready && steady && Hits(OnFoot::LineOfFire(), *mark.target)))
        hands.Hold("Fire");
}

void Infantry::Travel(Hands& hands, Vec3 goal) {
    const Vec3 next = wayfinder_.NextPoint(OnFoot::Position(), goal);
    // Looks along the way with its height taken out, so slopes and stairs do not tilt the view.
    // The far point keeps the view steady near a waypoint.
    OnFoot::AimAt(hands,
                  OnFoot::LineOfFire().origin + Normalized(Flat(next - OnFoot::Position())) * kFarAhead);
    // He must come out of cover before he can walk on, so steering toward the goal waits until
    // then.
    if (StateManager::Instance->inCover) return hands.Steer({0, -1});
    OnFoot::SteerToward(hands, next);
}

}  // namespace bw
