/*
 * Builds a chain objective, a row of steps which the player takes one after another. The kind of
 * each step is looked up in a table that gives the function to build it, whether it may come last,
 * and who can take it. The last step is checked first, then each step is checked, built by the
 * shared chain, marked on the plan and perhaps given a line of text. The chain is finished once
 * all steps are in.
 */
#include "content/missions/objectives/chain.h"

#include "content/loader/topics/missions/missions.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/level/objectives/point_collision.h"
#include "game/soldiers/enemy_ai.h"
#include "game/vehicles/tanks/tank_controller.h"

namespace bw::Topics {
namespace {

constexpr float kReachRadius = 2;

constexpr Word<Look> kCaptives[] = {{"prisoner", Look::Hostage}, {"scientist", Look::Scientist}};

Chain::Step Reach(LevelBuild& level, Chain& chain, const Value& step) {
    return chain.Reach(level.Place(step["at"]), step["radius"].Positive(kReachRadius));
}

Chain::Step KillOne(LevelBuild& level, Chain& chain, const Value& step) {
    Object& victim = level.Named(step["who"]);
    // Both tests are needed: a soldier with this AI on another layer is refused too.
    if (!victim.Get<EnemyAI>() || victim.layer() != Layer::EnemySoldier) {
        step["who"].Fail(Concat('"', step["who"].Text(), "\" is no enemy soldier"));
    }
    return chain.Kill(victim);
}

Chain::Step Hack(LevelBuild& level, Chain& chain, const Value& step) {
    return chain.Hack(level.PoseOf(step), step["cameras_off"].Flag());
}

Chain::Step OpenCage(LevelBuild& level, Chain& chain, const Value& step) {
    return chain.Cage(level.PoseOf(step), step["who"].Choice(kCaptives, Look::Hostage));
}

Chain::Step Hostages(LevelBuild& level, Chain& chain, const Value& step) {
    const Vec3 place = level.Place(step["at"]);
    std::vector<Chain::Captive> captives;
    for (const Value& entry : step["hostages"].Items()) {
        // A hostage is either a bare point or a table with "at" and perhaps "who"; a bare point
        // gives the usual look.
        const Vec3 position = level.Place(entry.IsTable() ? entry["at"] : entry);
        const Look look = entry.IsTable() ? entry["who"].Choice(kCaptives, Look::Hostage) : Look::Hostage;
        // Each captive is turned towards the place of the step: from 4, 0, 0 with the place at 10,
        // 0, 0 he looks along 6, 0, 0.
        captives.push_back({look, {position, LookAlong(Flat(place - position))}});
    }
    if (captives.empty()) step.Fail("\"hostages\" is missing");
    const Chain::Step built = chain.Hostages(place, captives);
    // The marks need the hostages themselves, which exist only once the step is built.
    for (const Ref<Object>& hostage : built.point->Hostage) {
        level.Mark(PlanMark::Kind::Ally, step["hostages"], hostage->position(), hostage);
    }
    return built;
}

// Gives a method of the chain that needs nothing but a pose the signature of the table. The method
// is a template argument, so each one becomes a plain function without state.
template <Chain::Step (Chain::*add)(const Pose&)>
Chain::Step Placed(LevelBuild& level, Chain& chain, const Value& step) {
    return (chain.*add)(level.PoseOf(step));
}

/// Who can take a step on.
enum class Crew { OnFoot, InTank, Anyone };

struct StepKind {
    Chain::Step (*add)(LevelBuild&, Chain&, const Value&);
    // Whether the step may be the last of its chain.
    bool canEndLevel;
    Crew crew = Crew::OnFoot;
};

// A row that names no crew is for a player on foot.
constexpr Word<StepKind> kSteps[] = {
    {"reach", {Reach, true, Crew::Anyone}},
    {"kill", {KillOne, false}},
    {"scientist", {Placed<&Chain::KillScientist>, false}},
    {"bomb", {Placed<&Chain::Bomb>, false}},
    {"lever", {Placed<&Chain::Lever>, false}},
    {"hack", {Hack, false}},
    {"tanker", {Placed<&Chain::Tanker>, true}},
    {"depot", {Placed<&Chain::ShelledDepot>, true, Crew::InTank}},
    {"cage", {OpenCage, true}},
    {"hostages", {Hostages, true}},
};

void MarkStep(LevelBuild& level, const Value& step, const Chain::Step& built) {
    Object& point = built.point->object();
    // A point with a collider is one to walk to, and its mark carries the object; the others are
    // marked as targets, without it.
    const bool walkedTo = static_cast<bool>(point.Get<Collider>());
    level
        .Mark(walkedTo ? PlanMark::Kind::Objective : PlanMark::Kind::Target, step, point.position(),
              walkedTo ? &point : nullptr)
        .label = step["kind"].Text();
    // Name and sight go to the subject of the step, while the mark above goes to its point.
    level.Name(step, *built.subject);
    level.sights.push_back(built.subject->position());
}

}  // namespace

void ChainOfPoints(LevelBuild& level, const Value& entry) {
    const std::vector<Value> steps = entry["steps"].Items();
    if (steps.empty()) entry.Fail("\"steps\" is missing");
    // Only the last step is asked, and before anything is built.
    if (!steps.back()["kind"].Choice(kSteps).canEndLevel) {
        steps.back().Fail(Concat("a \"", steps.back()["kind"].Text(),
                                 "\" step cannot end the level; add one to \"reach\" after it"));
    }

    Chain chain(level.root, level.objectives, *level.player.root);
    for (const Value& step : steps) {
        const StepKind kind = step["kind"].Choice(kSteps);
        // A first-person player sets a tanker off with the kit's explosives.
        const bool kitTanker = level.player.firstPerson && step["kind"].Text() == "tanker";
        // The tanker is the one step on foot that a first-person player may also take without
        // being on foot in this sense.
        if (kind.crew == Crew::OnFoot && !level.player.onFoot && !kitTanker)
            step.Fail("this step needs a player on foot");
        if (kind.crew == Crew::InTank && !level.player.root->Get<TankController>())
            step.Fail("this step needs a player in a tank");
        MarkStep(level, step, kind.add(level, chain, step));
        // A step without "text" gets no line of its own, except the last, which gets one in any
        // case: of three steps with text on the second only, the second and third have lines. The
        // addresses can be compared because the loop refers into the list itself.
        if (step["text"] || &step == &steps.back()) level.Translate(chain.AddLine(), step["text"]);
    }
    chain.Finish();
}

}  // namespace bw::Topics
