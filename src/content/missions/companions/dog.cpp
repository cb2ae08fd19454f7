#include "content/missions/companions/dog.h"

#include "content/effects/emitters.h"
#include "content/interface/hud_widgets.h"
#include "content/missions/companions/dog_body.h"
#include "content/missions/companions/match_stride.h"
#include "content/player/player_rig.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/skinned_model.h"
#include "game/common/layers.h"
#include "game/player/hud/button_controller.h"
#include "game/player/optimize_code.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/companions/dog_script.h"
#include "game/soldiers/companions/dog_sigth.h"

namespace bw {
namespace {

constexpr float kPace = 2.2f;
/// From the player's middle to the dog's, where it stops when it comes to him: its nose, some 0.65 m before
/// its middle, then stays clear of his body, hands and gun.
constexpr float kFollowDistance = 1.9f;
constexpr float kOfferRange = 20;
constexpr float kOfferHalfAngle = 35;
const Vec3 kHeel{-1.8f, 0, -2.6f};   ///< In the player's axes, clear of his camera.
const Vec3 kMouth{0, -0.02f, 0.2f};  ///< In the skull's.

Object& AddButton(Object& controls) {
    const Spot seat = Spot::At(Anchor::kBottomRight, {-424, 190}, {84, 84});
    Button& button = Widgets::AddRoundButton(controls, "Dog", seat, Icon::Dog, Theme::kOlive);
    button.pressed.Add([] { DogSigth::Instance->DogAttack(); });
    Widgets::BindKey(button.object(), Key::G);
    button.object().SetActive(false);
    return button.object();
}

Object& AddSight(const PlayerRig& rig, Object& dog) {
    Object& owner = rig.player->AddChild("DogSight");
    owner.SetLayer(Layer::Sensor);
    owner.Add<SphereShape>(kOfferRange).SetTrigger(true);
    owner.Add<RigidBody>().SetKinematic(true);  // Or the player's body would take its notices for his own.
    auto& sight = owner.Add<DogSigth>();
    sight.Dog = dog;
    sight.PlayerSight = kOfferHalfAngle;
    sight.DogAttackButton = AddButton(*rig.hud.controls);
    return owner;
}

}  // namespace

Object& BuildDogFigure() {
    Object& dog = Object::Make("Dog");
    Object& body = dog.AddChild("Body");
    const std::vector<Object*> bones = DogBody::Bones().MakeBones(body);
    body.Add<SkinnedModel>(DogBody::Skin()).Bind({bones.begin(), bones.end()});
    auto& clips = dog.Add<ClipPlayer>();
    for (const ClipPtr& clip : DogBody::Clips()) clips.Add(clip);
    clips.playOnEnable = "Idled";
    return dog;
}

Object& BuildDog(const PlayerRig& rig) {
    Object& dog = BuildDogFigure();
    dog.Place(rig.player->PointToWorld(kHeel), rig.player->rotation());
    dog.SetLayer(Layer::PlayerSide);
    // Tall enough for a soldier's eye, and never in the player's way.
    dog.Add<CapsuleShape>(0.3f, 1.2f, kUp * 0.6f).SetTrigger(true);
    dog.Add<CharacterStats>();
    dog.Add<MatchStride>(DogBody::kWalkSpeed, DogBody::kRunSpeed);
    Widgets::MarkOnMap(dog, Icon::Dog, Theme::kFriendly, 14).staysOnRim = false;

    auto& legs = dog.Add<PathAgent>();
    legs.speed = kPace;
    legs.acceleration = 20;
    legs.turnSpeed = 420;
    legs.stopDistance = kFollowDistance;

    auto& mind = dog.Add<DogScript>();
    mind.Player = rig.player;
    mind.PlayerBack = rig.player->AddChild("DogPlace", kHeel);
    mind.BloodEffect = AddChips(*dog.FindDescendant("Skull"), "Blood", 14, Color::Hex(0x8a1410), 0.06f, 2.2f);
    mind.BloodEffect->object().SetLocalPosition(kMouth);

    auto& hub = *rig.player->Get<OptimizeCode>();
    hub.DogScriptObj = rig.hud.buttons->Dog = dog;
    hub.DogSigthObj = AddSight(rig, dog);
    return dog;
}

}  // namespace bw
