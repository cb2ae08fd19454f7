/*
 * Holds the state shared while a level file is turned into objects: the root, the plan, the names
 * that entries give to objects, and a queue of postponed steps. Entries are placed relative to the
 * environment's origin and may be marked and named as they are built. Checks that need the area or
 * the navigation mesh are queued by Mark and run by RunLaterSteps, which must follow the bake.
 */
#include "content/loader/level_build.h"

#include "content/loader/standings.h"
#include "engine/core/strings.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/resources.h"
#include "engine/ui/label.h"
#include "game/level/services/localize.h"

namespace bw {
namespace {

/// Switches a component on when it is shown.
class Awaken final : public Component {
public:
    Ref<Component> sleeper;

private:
    // Relies on the object staying inactive until the briefing ends: its first activation is what
    // starts this component and so enables the sleeper.
    void OnStart() override { sleeper->SetEnabled(true); }
};

}  // namespace

namespace {

constexpr std::string_view kEnglishFile = "localization/English.txt";
/// How far a place may lie from where one can stand.
constexpr float kStep = 1;

}  // namespace

// The initialisers lean on the order of the members in the class: the environment needs the
// number, and the plan is added to the root.
LevelBuild::LevelBuild(int number)
    : number(number),
      environment(EnvironmentData::Read(SettingOfLevel(number).environment)),
      root(Object::Make(Concat("Level_", number))),
      plan(root.Add<LevelPlan>()),
      english_(ParseLanguageFile(Resources::Read(kEnglishFile).value_or(""), kEnglishFile)) {
    root.SetPosition(environment.origin);
    plan.origin = environment.origin;
}

Pose LevelBuild::PoseOf(const Value& entry) const {
    // The position is given in the world, but the facing is worked out from the entry's point in
    // the file's own coordinates.
    return {Place(entry["at"]), FromEuler(0, ReadFacing(entry["face"], entry["at"].Point()), 0)};
}

Object& LevelBuild::Put(Object& object, Vec3 filePosition, float yaw) {
    object.SetParent(root);
    object.Place(environment.origin + filePosition, FromEuler(0, yaw, 0));
    return object;
}

PlanMark& LevelBuild::Mark(PlanMark::Kind kind, const Value& where, Vec3 position, Ref<Object> standing) {
    // The postponed step keeps an index rather than the reference, because later marks may make
    // the vector move its elements.
    const size_t index = plan.marks.size();
    PlanMark& mark = plan.marks.emplace_back(PlanMark{kind, position, where.Where()});
    if (standing) mark.yaw = standing->euler().y;
    if (!mark.mustBeReachable()) return mark;

    // Captures copies, including the Value, which keeps the file alive for its messages.
    Later([=, this] {
        // Messages use the file's coordinates. With an origin of (66, 0, 12), a mark at (70, 0,
        // 15) is reported as [4, 3].
        const Vec3 local = position - environment.origin;
        const std::string place = Concat('[', Round(local.x), ", ", Round(local.z), ']');
        if (!plan.area.Contains(position)) where.Fail(place + " is outside the level's area");
        const std::optional<Vec3> ground = Navigation::NearestPoint(position, kStep);
        if (!ground) where.Fail("nobody can stand at " + place);
        plan.marks[index].position = *ground;
        // Shifts the object by the same correction as the mark, so any offset between the two is
        // kept.
        if (standing) standing->Move(*ground - position);
    });
    return mark;
}

void LevelBuild::Name(const Value& entry, Object& object) {
    const Value name = entry["name"];
    // emplace leaves an existing entry alone and reports false, so a second use of a name fails at
    // that line.
    if (name && !named_.emplace(name.Text(), object).second) {
        name.Fail(Concat("the name \"", name.Text(), "\" is taken"));
    }
}

Ref<Object> LevelBuild::Find(const std::string& name) const {
    const auto found = named_.find(name);
    return found == named_.end() ? nullptr : found->second;
}

Object& LevelBuild::Named(const Value& name) const {
    const Ref<Object> found = Find(name.Text());
    if (!found) name.Fail(Concat("nothing is named \"", name.Text(), '"'));
    return *found;
}

std::string LevelBuild::TextKey(const Value& key) const {
    if (!HasText(key.Text())) key.Fail(Concat("there is no text \"", key.Text(), "\" in ", kEnglishFile));
    return key.Text();
}

void LevelBuild::Translate(Label& label, const Value& key) const {
    label.object().Add<Localize>(TextKey(key));
}

void LevelBuild::RunLaterSteps() {
    // A step is removed only after it has run, so it may itself call Later; the new step then runs
    // in the same loop.
    for (; !later_.empty(); later_.pop_front()) later_.front()();
}

void LevelBuild::SleepThroughBriefing(Component& component) {
    component.SetEnabled(false);
    // A child of its own does the waking, so that only this child has to sleep and the component's
    // object can stay active.
    Object& alarmClock = root.AddChild("Awaken");
    alarmClock.Add<Awaken>().sleeper = component;
    afterBriefing.emplace_back(alarmClock);
}

}  // namespace bw
