/*
 * Turns the takedown performances into animation states for both sides. The player's layer gets a
 * sneaking state, two kills and a beating in three pieces, entered by cuts that depend on the
 * flags and AnimNum. The soldier's layer gets the matching last states, with the kills cut to
 * start at the moment of the kill. The order in which the player's states are added decides which
 * of them a takedown can interrupt.
 */
#include "content/takedowns/takedown_states.h"

#include "content/people/human_clips.h"
#include "content/soldiers/soldier_graph.h"
#include "content/takedowns/pairing.h"
#include "content/takedowns/takedown_moves.h"
#include "game/player/animation/animation_control.h"
#include "game/player/takedowns/melee_attack.h"
#include "game/player/takedowns/stealth.h"

namespace bw {
namespace {

using namespace Perform;

/// His walk is half as fast again as the gait.
constexpr float kSneakRate = 1.5f;
// The soldier's graph only asks on which side of this AnimNum lies, whereas the player's graph
// compares it with the exact number of each staging.
constexpr float kBetweenVictimAnimNums = 0.3f;

/// Keeps a reload or a change of weapons, which go on meanwhile, from moving his arms.
class WholeBody final : public StateBehaviour {
    // Entry does the same work as an update, so that the other layers are silent from the start of
    // the state.
    void OnEntry(AnimationController& controller) override { OnUpdate(controller); }
    void OnUpdate(AnimationController& controller) override {
        for (const int layer : {PlayerLayer::Action, PlayerLayer::RifleFire, PlayerLayer::SecondPistol}) {
            controller.SetWeight(layer, 0);
        }
    }
};

/// The cameras cut at both ends of a takedown, and so may the animation.
Transition Cut(std::string to, std::vector<Condition> when) {
    return {.to = std::move(to), .when = std::move(when), .fade = 0, .eager = true};
}

// Both kills wait for the same flag and AnimNum tells them apart, so the flag alone starts
// neither.
std::vector<Transition> WaysIn() {
    return {Cut("Stabbing", {IsOn("StartStealth"), Equals("AnimNum", Stealth::kKnife.playerAnimNum)}),
            Cut("Strangling", {IsOn("StartStealth"), Equals("AnimNum", Stealth::kStrangling.playerAnimNum)}),
            Cut("Punches", {IsOn("Melee")})};
}

// The performance is in the victim's axes, and SeenFrom brings it into those of the player, who
// stands at the staging's offset. The state has no timed way out: it lasts until StartStealth goes
// off.
void AddKill(GraphLayer& body, const char* name, const Performance& kill, const Stealth::Staging& staging) {
    body.Add(name, SeenFrom(kill, staging.offset).Bake(name).Share())
        .With<WholeBody>()
        .With<StealthAnimationStartingAndEndingBehaviour>()
        .To(Cut("Locomotion", {IsOff("StartStealth")}));
}

/// One movement in three pieces. The rules move his root between them, which each piece makes up for.
void AddMelee(GraphLayer& body) {
    const Performance beating = Beating();
    // Cuts one piece out of the beating and sees it from the place and yaw that the root has
    // during it. Returning the state lets the two kicks add their own behaviours.
    const auto add = [&](const char* name, float from, float to, Vec3 root, const char* next) -> GraphState& {
        return body
            .Add(name, SeenFrom(Between(beating, from, to), root, YawToVictim(root)).Bake(name).Share())
            .With<WholeBody>()
            .With<MeeleRotateTowardsPlayer>()
            .To(Cut("Locomotion", {IsOff("Melee")}))
            .Then(next, 0, 1);
    };
    add("Punches", 0, kFirstKickBegins, MeleeAttack::kPunchPlace, "Kick");
    add("Kick", kFirstKickBegins, kLastKickBegins, MeleeAttack::kKickPlace, "LastKick")
        .With<MeeleKickPosAdjust>();
    add("LastKick", kLastKickBegins, beating.length, MeleeAttack::kKickPlace, "Locomotion")
        .With<MeelePlayerAnimComplete>();
}

// Drops what comes before `from`. The player's clip has already run for killAt when the kill
// happens, so a victim starting there is in step with him.
ClipPtr VictimClip(const char* name, const Performance& performance, float from) {
    return Between(performance, from, performance.length).Bake(name).Share();
}

}  // namespace

void AddTakedownStates(GraphLayer& body) {
    // This runs before Sneak exists, so Sneak gets no transition to itself.
    for (GraphState& state : body.states) state.To("Sneak", {IsOn("Stealth")});
    body.Add("Sneak", {GaitClip(Gait::Sidle, Hold::Unarmed, Carry::Ready), kSneakRate})
        .With<WholeBody>()
        .To("Locomotion", {IsOff("Stealth")});
    const std::vector<Transition> waysIn = WaysIn();
    // Sneak is included by now, but the takedown states are not, so none of them can be cut short
    // by another takedown. The ways in go ahead of the transitions that a state already has.
    for (GraphState& state : body.states) {
        state.transitions.insert(state.transitions.begin(), waysIn.begin(), waysIn.end());
    }
    AddKill(body, "Stabbing", Stabbing(), Stealth::kKnife);
    AddKill(body, "Strangling", Strangling(), Stealth::kStrangling);
    AddMelee(body);
}

void AddVictimStates(GraphLayer& body, Hold hold) {
    constexpr float kFade = 0.1f;
    AddLastState(body, "Stabbed", VictimClip("Stabbed", Stabbed(hold), Stealth::kKnife.killAt));
    AddLastState(body, "Strangled", VictimClip("Strangled", Strangled(hold), Stealth::kStrangling.killAt));
    AddLastState(body, "Beaten", VictimClip("Beaten", Beaten(hold), 0));
    // On a soldier this flag means that he is being killed, while on the player it means sneaking.
    body.FromAny("Stabbed", {IsOn("Stealth"), Below("AnimNum", kBetweenVictimAnimNums)}, kFade);
    body.FromAny("Strangled", {IsOn("Stealth"), Above("AnimNum", kBetweenVictimAnimNums)}, kFade);
    // Only the hit numbered 1 starts this clip, which holds the whole beating, later blows
    // included.
    body.FromAny("Beaten", {IsOn("MeeleHits"), Equals("MeeleHitNum", 1)}, 0);
}

}  // namespace bw
