/*
 * Builds a level's sequence of objective points as scene objects. A step method makes a holder
 * with a hidden "Point" and a hidden "Done" object, adds what is special to that step and lists
 * the point in the shared collection. The members for the latest step are overwritten by the next
 * one, so AddLine has to be called before another step is added. Finish comes last and either
 * shows the first point or sets a gate in front of it.
 */
#include "content/missions/objectives/chain.h"

#include "content/explosives/time_bomb.h"
#include "content/missions/companions/civilians.h"
#include "content/missions/objectives/beacon.h"
#include "content/missions/objectives/chain_helpers.h"
#include "content/missions/props.h"
#include "content/missions/targets/cage.h"
#include "content/missions/targets/depot.h"
#include "content/missions/targets/devices.h"
#include "content/missions/targets/fuel_tanker.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/point_collision.h"
#include "game/level/objectives/scene_switches.h"

namespace bw {
namespace {

constexpr float kActionRadius = 0.7f;
constexpr float kHostageRadius = 1.6f;
constexpr float kElbowRoom = 1.1f;

Object& Hide(Object& object) {
    object.SetActive(false);
    return object;
}

/// Freed hostages keep to the player's left, where his camera does not look, in a file.
Vec3 PlaceInFile(int index) {
    // The file alternates between two columns: index 0 stands at x -1.6, z -2, index 1 at -2.6,
    // -2.8 and index 2 at -1.6, -3.6.
    return {-1.6f - static_cast<float>(index % 2), 0, -2 - 0.8f * static_cast<float>(index)};
}

}  // namespace

Chain::Chain(Object& parent, ObjectivePanel& panel, Object& player)
    : panel_(panel),
      player_(player),
      root_(parent.AddChild("Chain")),
      chain_(root_.Add<PointsCollection>()),
      unseenLine_(parent.AddChild("UnseenPanel").AddChild("Lines").AddChild("Line")),
      earlierTicks_(panel.ticks()) {
    unseenLine_->AddChild("Tick");
}

PointCollision& Chain::AddPoint(const Pose& pose, Icon icon, float markerHeight) {
    Object& holder = root_.AddChild("Step");
    holder.Place(pose.position, pose.rotation);
    Object& object = Hide(holder.AddChild("Point"));
    // The collection's order is the order in which the steps were called.
    chain_.Points.emplace_back(object);

    point_ = object.Add<PointCollision>();
    // A step without a line on the panel keeps this hidden one; AddLine replaces it.
    point_->Objective_Which_Is_Completed = unseenLine_;
    point_->MapIcon = object.AddChild("MapIcon");
    MarkAsObjective(point_->MapIcon->AddChild("Marker"), icon, markerHeight);
    done_ = Hide(holder.AddChild("Done")).Add<DestroyObjs>();
    point_->ActiveObjAfterCompletingthisObj = done_->object();
    // Both values are cleared for the new step, so a step method may set them only after it has
    // called AddPoint.
    model_ = nullptr;
    ticksItself_ = false;
    return *point_;
}

PointCollision& Chain::AddTriggerPoint(const Pose& pose, Icon icon, float radius) {
    PointCollision& point = AddPoint(pose, icon, 2.2f);
    AddBeacon(point.object(), radius);
    point.object().SetLayer(Layer::Sensor);
    point.object().Add<SphereShape>(radius, kUp * 0.4f).SetTrigger(true);
    return point;
}

PointCollision& Chain::AddPointBefore(Object& subject, const Pose& pose, float distance, Icon icon) {
    PointCollision& point =
        AddTriggerPoint({pose.Apply(kForward * distance), pose.rotation}, icon, kActionRadius);
    // The subject goes below the holder and not below the point, which is hidden: this way it can
    // be seen before its turn comes.
    subject.SetParent(point.object().parent());
    subject.Place(pose.position, pose.rotation);
    done_->object().Add<Usher>().player = player_;
    return point;
}

Chain::Step Chain::Reach(Vec3 place, float radius) {
    PointCollision& point = AddTriggerPoint({place}, Icon::Objective, radius);
    return {point, point.object()};
}

Chain::Step Chain::Kill(Object& victim) {
    PointCollision& point = AddPoint({victim.position()}, Icon::Enemy, 2.4f);
    point.ForKillingMajor_RefofParent = root_;
    point.object().Add<Manhunt>().victim = victim;
    ticksItself_ = true;
    return {point, victim};
}

Chain::Step Chain::KillScientist(const Pose& pose) {
    Object& scientist = BuildScientist();
    scientist.SetParent(root_.parent());
    scientist.Place(pose.position, pose.rotation);
    // Kill reads the victim's position for its marker, so he has to be placed first.
    return Kill(scientist);
}

Chain::Step Chain::Bomb(const Pose& depot) {
    Object& stores = BuildDepot();
    stores.SetLayer(Layer::Scenery);  // So that a rocket does not leave a wreck to plant the bomb at.
    PointCollision& point = AddPointBefore(stores, depot, kDepotSize.z / 2 + kElbowRoom, Icon::Bomb);
    point.Bomb = BuildBomb();
    // Like the stores, the bomb hangs on the holder, since the point is inactive until its turn.
    point.Bomb->AttachTo(*point.object().parent());
    model_ = stores;
    ticksItself_ = true;
    return {point, stores};
}

Chain::Step Chain::Lever(const Pose& pose) {
    const Device lever = BuildLever();
    PointCollision& point = AddPointBefore(*lever.root, pose, kOperatorDistance, Icon::Hand);
    // The holder's children are now the point, the lever and "Done", in that order.
    lever.root->SetSiblingIndex(1);
    point.TurnOffPower = ticksItself_ = true;
    // The lever's changed state is switched on through "Done", whereas Hack hands the computer's
    // to the point itself.
    done_->EnableObjs.push_back(lever.state);
    return {point, lever.root};
}

Chain::Step Chain::Hack(const Pose& pose, bool switchesCamerasOff) {
    const Device computer = BuildComputer();
    PointCollision& point = AddPointBefore(*computer.root, pose, kOperatorDistance, Icon::Settings);
    // Here the device goes in front of the point, unlike the lever.
    computer.root->SetSiblingIndex(0);
    point.HackComputer = ticksItself_ = true;
    point.DisableSecurtiySystem = switchesCamerasOff;
    point.OffComputer = computer.state;
    return {point, computer.root};
}

Chain::Step Chain::Tanker(const Pose& pose) {
    PointCollision& point = AddPoint(pose, Icon::Fuel, 3.4f);
    model_ = BuildTankerModel();
    model_->AttachTo(*point.object().parent());
    // The point watches the same ModelDestroy that AddLine later gives the panel's entry, so the
    // model must have that component.
    point.object().Add<Demolition>().model = model_->Get<ModelDestroy>();
    ticksItself_ = true;
    return {point, model_};
}

Chain::Step Chain::ShelledDepot(const Pose& pose) {
    PointCollision& point = AddPoint(pose, Icon::Bomb, 3.6f);
    model_ = BuildShelledDepot();
    model_->AttachTo(*point.object().parent());
    point.object().Add<Demolition>().model = model_->Get<ModelDestroy>();
    ticksItself_ = true;
    return {point, model_};
}

void Chain::AddCaptive(PointCollision& point, const Captive& captive) {
    // The count runs through the whole chain. After a cage with one prisoner, a group of two gets
    // indices 1 and 2, so no two share a place in the file.
    const int index = captives_++;
    Object& hostage = BuildHostage(captive.look, player_, PlaceInFile(index), done_->object(), index);
    hostage.SetParent(point.object().parent());
    hostage.Place(captive.pose.position, captive.pose.rotation);
    point.Hostage.emplace_back(hostage);
}

Chain::Step Chain::Cage(const Pose& pose, Look prisoner) {
    const bw::Cage cage = BuildCage();
    PointCollision& point = AddPointBefore(*cage.root, pose, kCageSize.z / 2 + kElbowRoom, Icon::Lock);
    done_->EnableObjs.push_back(cage.latch);
    // The prisoner stands 0.8 behind the cage's centre, on the side away from the player's point.
    AddCaptive(point, {prisoner, {pose.Apply(kForward * -0.8f), pose.rotation}});
    return {point, cage.root};
}

Chain::Step Chain::Hostages(Vec3 place, const std::vector<Captive>& captives) {
    PointCollision& point = AddTriggerPoint({place}, Icon::Hostage, kHostageRadius);
    for (const Captive& captive : captives) AddCaptive(point, captive);
    // `captives` must not be empty, because the step's subject is the first hostage.
    return {point, point.Hostage.at(0)};
}

Label& Chain::AddLine() {
    using enum ObjectivePanel::TickPlace;
    // Needs a step before it, and works on the latest one alone. A step with hostages uses the
    // second tick place.
    const ObjectivePanel::Line line = panel_.AddLine("", point_->Hostage.empty() ? First : Second);
    point_->Objective_Which_Is_Completed = line.entry;
    if (model_) model_->Get<ModelDestroy>()->Objective_Which_Is_Completed = line.entry;
    // Steps that tick their own line are left out here; for the others, the tick appears together
    // with what "Done" switches on.
    if (!ticksItself_) done_->EnableObjs.push_back(line.tick);
    return *line.text;
}

void Chain::Finish() {
    // The gate comes before the early return below, since every chain needs it.
    AddGate();
    // Beside other lines, freed hostages leave the ending to the soldiers' counter: here, one that counts
    // nobody.
    if (point_->Hostage.empty() || panel_.ticks().size() == 1) return;
    // A counter already in the level is used as it is, and a second one is not added.
    if (!root_.parent()->GetInTree<EnemyCount>())
        panel_.Await(root_.parent()->AddChild("EnemyCount").Add<EnemyCount>());
}

void Chain::AddGate() {
    // With no earlier lines to wait for, the first point is shown at once. Either way the chain
    // must have at least one step.
    if (earlierTicks_.empty()) return chain_.Points.front()->SetActive(true);
    auto& gate = root_.parent()->AddChild("ChainGate").Add<ChainGate>();
    gate.ticks = earlierTicks_;
    gate.firstPoint = chain_.Points.front();
}

}  // namespace bw
