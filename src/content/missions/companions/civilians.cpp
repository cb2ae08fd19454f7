/*
 * Builds two kinds of civilian: hostages, who wait for a release and then follow the player, and a
 * scientist, whose death can be asked about. A hostage starts with following switched off.
 * Captivity watches the release object each frame, switches following on once it is active, and
 * then switches itself off. Hostages play named clips, while the scientist uses an animation
 * graph.
 */
#include "content/missions/companions/civilians.h"

#include "content/interface/hud_widgets.h"
#include "content/missions/companions/match_stride.h"
#include "content/people/human_clips.h"
#include "content/people/motion/performance.h"
#include "content/people/person.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/graph.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/shapes.h"
#include "game/common/tags.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/companions/hostage_follow.h"

namespace bw {
namespace {

constexpr float kHostagePace = 1.5f;

/// Holds a hostage where he stands until `release` is shown.
class Captivity final : public Component {
public:
    // Read each frame while he is captive, so it has to be set before the first one.
    Ref<Object> release;

private:
    // Taken at the start, so the hostage has to be in place by then.
    void OnStart() override { held_ = object().position(); }
    void OnFrame() override {
        if (!release->active()) return;
        // The point that frees him has put him at a height that it takes from his name, whatever the ground.
        object().SetPosition(held_);
        Get<HostageFollow>()->SetEnabled(true);
        SetEnabled(false);
    }

    Vec3 held_;
};

// Renames a copy, so that the clip passed in keeps its own name.
ClipPtr Named(std::string name, const ClipPtr& clip) {
    return Clip(*clip).Rename(std::move(name)).Share();
}

ClipPtr CaptiveClip() {
    Posture posture = Posture(Hold::Unarmed).Trunk({9, 0, 0}).Head({20, 8, 0});
    // The side mirrors the wrists: 1 gives x 0.04 and -1 gives -0.04, which brings the hands close
    // together.
    for (const float side : kBothSides) {
        posture = posture.Elbow(side, {1, 0, -0.8f}).Wrist(side, {0.04f * side, -0.26f, -0.2f});
    }
    return Breathing(posture).Bake("Captive").Share();
}

const std::vector<ClipPtr>& HostageClips() {
    const auto gait = [](Gait pace) { return GaitClip(pace, Hold::Unarmed, Carry::Relaxed); };
    // Built on the first call and then shared by the hostages. "Walk" holds the trot, in step with
    // the trot speed that BuildHostage gives to MatchStride.
    static const std::vector clips{CaptiveClip(),
                                   Named("breathing_idle", gait(Gait::Stand)),
                                   Named("Idled", gait(Gait::Stand)),
                                   Named("Walk", gait(Gait::Trot)),
                                   Named("Run", gait(Gait::Run)),
                                   Named("Death01", ActionClip(Action::DeathToKnees, Hold::Unarmed))};
    return clips;
}

}  // namespace

Object& BuildHostage(Look look, Object& player, Vec3 place, Object& release, int variant) {
    Object& root = Object::Make(look == Look::Scientist ? "Scientist" : "hostage@t_pose");
    AddPerson(root, look, variant);
    auto& clips = root.Add<ClipPlayer>();
    for (const ClipPtr& clip : HostageClips()) clips.Add(clip);
    clips.playOnEnable = "Captive";
    root.Add<CharacterStats>();
    root.Add<MatchStride>(GaitSpeed(Gait::Trot), GaitSpeed(Gait::Run));
    Widgets::MarkOnMap(root, Icon::Dot, Theme::kFriendly, 12).staysOnRim = false;

    auto& legs = root.Add<PathAgent>();
    legs.speed = kHostagePace;
    legs.stopDistance = 1.6f;
    auto& follow = root.Add<HostageFollow>();
    follow.Player = player;
    // A child of the player, so the place to follow moves and turns with him.
    follow.PlayerBack = player.AddChild("HostagePlace", place);
    follow.SetEnabled(false);
    root.Add<Captivity>().release = release;
    return root;
}

Object& BuildScientist() {
    Object& root = Object::Make("Scientist");
    root.SetTag(Tag::Flesh);
    root.Add<CapsuleShape>(0.32f, 1.85f, kUp * 0.92f);
    root.AddChild("LookPoint", kUp * 1.25f);
    AddPerson(root, Look::Scientist);
    // The shot hides his third child.
    Widgets::MarkOnMap(root.AddChild("Marker"), Icon::Dot, Theme::kHostile, 14).staysOnRim = false;

    // Waiting and Thinking lead to each other, so he alternates between them. No transition here
    // leads to the death state, so it has to be started from elsewhere.
    Graph graph;
    GraphLayer& body = graph.AddLayer();
    body.Add("Waiting", GaitClip(Gait::Stand, Hold::Unarmed, Carry::Relaxed)).Then("Thinking", 0.3f, 1.5f);
    body.Add("Thinking", ActionClip(Action::WipeBrow, Hold::Unarmed)).Then("Waiting", 0.3f);
    body.Add("death_from_the_front", ActionClip(Action::DeathOnBack, Hold::Unarmed));
    auto& anim = root.Add<AnimationController>();
    anim.skeleton = HumanSkeleton();
    anim.graph = graph.Share();
    return root;
}

bool IsScientistDead(const Object& scientist) {
    // Index 2 is the marker added in BuildScientist, so the order in which children are added
    // there must stay as it is.
    return !scientist.child(2).active();
}

}  // namespace bw
