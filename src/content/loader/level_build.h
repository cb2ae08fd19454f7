#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "content/hud/objective_panel.h"
#include "content/loader/environment.h"
#include "content/loader/level_plan.h"
#include "content/player/player_rig.h"
#include "engine/navigation/navigation.h"
#include "game/level/services/language_file.h"

namespace bw {

class ButtonScript;
class SoundEffectsHelper;

/// What the level needs to know of any kind of player.
struct LevelPlayer {
    Ref<Object> root;
    Ref<Object> cameraRig;
    Ref<Object> camera;
    Ref<Object> controls;  ///< The touch canvas.
    StatusHud hud;
    Ref<Object> secondFireButton;  ///< Optional.
    std::optional<PlayerRig> onFoot;
    bool firstPerson = false;  ///< The kit's rig, which plays its own way.
    Ref<Object> figure;        ///< Who falls in his place, where the root is a machine; optional.
};

/// A level while its file is being turned into objects: what the topics share. Nothing is awake yet, so
/// physics queries find nothing, and there is no navigation mesh before the calls of `Later`. Whatever
/// takes a Value fails with that value's file and line.
class LevelBuild {
public:
    explicit LevelBuild(int number);

    const int number;
    const EnvironmentData environment;
    /// At the environment's origin. It wakes after the environment and the player.
    Object& root;
    LevelPlan& plan;

    Ref<Object> environmentRoot;
    Ref<SoundEffectsHelper> sounds;
    Ref<ButtonScript> buttons;
    LevelPlayer player;
    ObjectivePanel objectives;
    /// The squads in the order of the file, each with its soldiers as its children.
    std::vector<Ref<Object>> squads;
    /// Where the briefing's camera looks unless told otherwise; the first counts most.
    std::vector<Vec3> sights;
    /// For links, and for another size of agent. The bounds come from the area.
    BakeSettings navigation;

    /// Hidden during the briefing, during the slow bullet, and once the level has ended.
    std::vector<Ref<Object>> hud;
    /// Asleep until the briefing ends: whatever attacks or counts time.
    std::vector<Ref<Object>> afterBriefing;
    /// Switches `component` off until the briefing ends, while its object stays in view.
    void SleepThroughBriefing(Component& component);
    /// Hidden once the level has ended.
    std::vector<Ref<Object>> untilEnd;

    /// A point of the file, in the world.
    Vec3 Place(const Value& point) const { return environment.origin + point.Point(); }
    /// An entry's `at` and `face`.
    Pose PoseOf(const Value& entry) const;
    /// Makes `object` a child of the root, at a position given in the file's coordinates.
    Object& Put(Object& object, Vec3 filePosition, float yaw = 0);

    /// Notes a place on the plan, where tests look for it. Unless its kind need not be reached, the place
    /// must be within a step of the navigation mesh, and `standing`, if given, is moved onto it.
    /// The result is good until the next call.
    PlanMark& Mark(PlanMark::Kind kind, const Value& where, Vec3 position, Ref<Object> standing = nullptr);

    /// Lets other entries refer to `object`, if its entry has a `name`.
    void Name(const Value& entry, Object& object);
    void Name(std::string name, Object& object) { named_.emplace(std::move(name), object); }
    /// None when nothing has that name.
    Ref<Object> Find(const std::string& name) const;
    /// Only what an earlier topic has named can be found, except in `Later`.
    Object& Named(const Value& name) const;

    /// A key of the localisation files.
    std::string TextKey(const Value& key) const;
    bool HasText(std::string_view key) const { return english_.contains(key); }
    /// Keeps a label in the player's language.
    void Translate(Label& label, const Value& key) const;

    /// Runs `step` once every topic is built and the navigation mesh is baked.
    void Later(std::function<void()> step) { later_.push_back(std::move(step)); }
    void RunLaterSteps();

private:
    LanguageTable english_;
    std::map<std::string, Ref<Object>> named_;
    std::deque<std::function<void()>> later_;
};

}  // namespace bw
