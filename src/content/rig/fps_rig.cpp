/*
 * Assembles the first-person player as three sibling branches under one temporary root: the body
 * with its physics and hub, the camera, and the weapon root. BuildFpsRig makes the HUD first
 * because the inventory needs its grenade button, then the branches in that order because camera
 * and weapons are placed from the branch before them. WireHub runs last and joins the finished
 * branches by component type and by child index, so the order in which children are added matters.
 * The soldiers' registry and the object pool are built apart from the rig.
 */
#include "content/rig/fps_rig.h"

#include "content/effects/impact_effects.h"
#include "content/level/level_services.h"
#include "content/rig/rig_motion.h"
#include "content/rig/rig_pool.h"
#include "content/rig/rig_weapons.h"
#include "content/sound/sound_bank.h"
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/common/tags.h"
#include "game/fpskit/menu/main_menu.h"
#include "game/fpskit/npcs/npc_attack.h"
#include "game/fpskit/npcs/npc_registry.h"
#include "game/fpskit/rig/cam_and_weap_anims.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/footsteps.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/rig/reconfigure_template.h"
#include "game/fpskit/rig/smooth_mouse_look.h"
#include "game/fpskit/weapons/gun_sway.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_pivot.h"
#include "game/fpskit/world/drag_rigidbody.h"
#include "game/fpskit/world/world_recenter.h"
#include "game/player/effects/orvo_object_pool.h"
#include "game/player/effects/weapon_effects.h"

namespace bw {
namespace {

constexpr float kRadius = 0.4f, kHeight = 2;
constexpr float kMass = 80;
constexpr float kFarPlane = 600;
constexpr int kPoolSize = 24;
/// Before the effects: the hub links them, the inventory hands out the weapon they look at.
constexpr int kEffectsOrder = KitOrder::Inventory + 5;

/// What the body bumps into and stands on, and what the use ray and the camera's outside view meet.
constexpr LayerMask kSolids = LayerMask::AllBut({kUnqueriedLayer, KitLayer::ViewModel, KitLayer::Player,
                                                 KitLayer::Cartridge, KitLayer::Lean, KitLayer::Overlay});

// Places the body by its middle: with a height of 2 the origin is 1 above `feet`, and the offsets
// below are measured from there.
Object& BuildPlayer(Object& root, Vec3 feet, float yaw) {
    Object& player = root.AddChild("FPS Player");
    player.Place(feet + kUp * (kHeight / 2), FromEuler(0, yaw, 0));
    player.SetTag(Tag::Player);
    player.SetLayer(KitLayer::Player);
    player.Add<CapsuleShape>(kRadius, kHeight);
    auto& body = player.Add<RigidBody>(kMass);
    // Without this, contacts would tip the upright capsule over.
    body.frozenRotation = kAllAxes;
    body.interpolate = true;
    // Radius 0.3 centred 0.7 above the middle: it spans 1.4 to 2.0 above the feet, so its top is
    // flush with the capsule's.
    auto& sphere = player.Add<SphereShape>(kRadius * 0.75f, kUp * 0.7f);
    for (int source = 0; source < 2; ++source) player.Add<SoundSource>();

    Object& lean = player.AddChild("Lean");
    lean.SetLayer(KitLayer::Lean);
    // Off to begin with. It spans 0.75 to 2.25 above the feet, and kSolids leaves its layer out,
    // so the walker and the use ray do not meet it.
    lean.Add<CapsuleShape>(kRadius * 0.6f, 1.5f, kUp * 0.5f).SetEnabled(false);
    lean.Add<LeanColliderDamage>();  // Soldiers' hits on the leaning head reach the player.

    player.Add<InputControl>();
    auto& hub = player.Add<FPSPlayer>();
    hub.rayMask = kSolids;
    hub.painLittle = hub.painBig = hub.painDrown = Sounds::Get(Sfx::PlayerHurt);
    hub.die = hub.dieDrown = Sounds::Get(Sfx::PlayerDie);
    hub.enterBulletTimeFx = Sounds::Get(Sfx::SlowMotionIn);
    hub.exitBulletTimeFx = Sounds::Get(Sfx::SlowMotionOut);
    hub.hitMarker = Sounds::Get(Sfx::BulletHit);

    auto& walker = player.Add<FPSRigidBodyWalker>();
    walker.mainObj = root;
    walker.sphereCol = sphere;
    walker.leanObj = lean;
    walker.clipMask = kSolids;
    walker.landfx = Sounds::Get(Sfx::BodyFall);
    walker.jumpSpeed = 1.2f;  // A man in kit clears a crate, no more.
    player.Add<Ironsights>();
    player.Add<WorldRecenter>();
    player.Add<DragRigidbody>().layersToDrag = LayerMask::Of({KitLayer::Props});
    return player;
}

// The parent node stands 0.89 above the body's middle, 1.89 above the feet. The lens is on a
// child, so the bob graph and the camera graph each have a node of their own.
Object& BuildCamera(Object& root, const Object& player) {
    Object& camera = root.AddChild("Camera Object");
    camera.Place(player.position() + kUp * 0.89f, player.rotation());
    camera.Add<SoundListener>();
    camera.Add<SmoothMouseLook>();
    camera.Add<CamAndWeapAnims>();
    camera.Add<AnimationController>().graph = RigBobGraph();
    camera.Add<SoundSource>();
    auto& steps = camera.Add<Footsteps>();
    steps.defaultSteps = steps.dirtSteps = steps.grassSteps = Sounds::Footsteps(Sounds::Pace::Walk);
    steps.stoneSteps = steps.gravelSteps = steps.woodSteps = steps.metalSteps = steps.defaultSteps;
    steps.proneSteps = steps.defaultSteps;
    steps.defaultStepVol = 0.6f;
    auto& menu = camera.Add<MainMenu>();
    menu.scaleWithScreenSize = true;
    menu.titleFontSizeScaled = 0.03f;
    menu.buttonClickFx = Sounds::Get(Sfx::ButtonClick);
    menu.beepClickFx = Sounds::Get(Sfx::DryClick);
    menu.invulClickFx = Sounds::Get(Sfx::Action);
    menu.giveAllClickFx = Sounds::Get(Sfx::AmmoPickup);

    // Must stay the first child: BuildFpsRig finds it as child(0), and WireHub finds the weapon
    // camera below it the same way.
    Object& main = camera.AddChild("Main Camera");
    main.SetTag(kMainCameraTag);
    auto& lens = main.Add<Camera>();
    lens.farPlane = kFarPlane;
    main.Add<AnimationController>().graph = RigCameraGraph();
    Object& weaponCamera = main.AddChild("Weapon Camera");
    auto& weaponLens = weaponCamera.Add<Camera>();
    weaponLens.layers = LayerMask::Of({KitLayer::ViewModel});
    weaponLens.drawOrder = 1;
    // Keeps the picture that the main camera has drawn; clearing here would leave only the view
    // model on the screen. It counts only while this camera is enabled.
    weaponLens.background = Camera::Background::Keep;
    weaponLens.SetEnabled(false);

    auto& setup = main.Add<ReconfigureTemplate>();
    setup.TwoCameraSetup = false;  // One camera: the view model is lit and fogged with the world.
    // The one-camera mask still draws ViewModel, as no second camera will. The two-camera mask
    // drops it, or the weapon would be drawn twice.
    setup.mainOneCamMask = LayerMask::AllBut({KitLayer::Lean});
    setup.mainTwoCamMask = LayerMask::AllBut({KitLayer::Lean, KitLayer::ViewModel});
    setup.WeaponCamera = weaponLens;
    main.Add<CameraControl>().clipMask = kSolids;
    return camera;
}

/// Root, pivot, the node that the pivot pitches, and the holder that the sights pitch: four nodes, so that
/// each turn has one owner.
Object& BuildWeaponRoot(Object& root, const Object& camera, FpsRig& rig) {
    // Takes the rig by reference because it fills rig.weapons and reads rig.hud. rig.weaponRoot is
    // still unset here, since the caller assigns it from the result.
    Object& weapons = root.AddChild("Weapon Root");
    weapons.Place(camera.position(), camera.rotation());
    for (int source = 0; source < 3; ++source) weapons.Add<SoundSource>();
    weapons.Add<GunSway>();
    auto& effects = AddWeaponEffects(weapons);
    effects.SetStepOrder(kEffectsOrder);
    effects.dirtMarksID = effects.metalMarksID = effects.woodMarksID = {RigPool::Marks};
    effects.glassMarksID = effects.stoneMarksID = {RigPool::Marks};
    effects.dirtMarksMeleeID = effects.metalMarksMeleeID = effects.woodMarksMeleeID = {RigPool::Marks};

    Object& pivotNode = weapons.AddChild("Weapon Pivot");
    auto& pivot = pivotNode.Add<WeaponPivot>();
    pivotNode.Add<AnimationController>().graph = WeaponJumpGraph();
    Object& aim = pivotNode.AddChild("Aim");
    // Lies 0.3 ahead of Aim and beside Holder, so it moves with Aim but not with Holder. WireHub
    // hands the same node to the sights, so pivot and sights share one turning point.
    pivot.pivot = aim.AddChild("Turning Point", kForward * 0.3f);
    Object& holder = aim.AddChild("Holder");
    rig.weapons = BuildRigWeapons(holder);

    auto& inventory = weapons.Add<PlayerWeapons>();
    inventory.weaponOrder = rig.weapons;
    // Grenades come from slot 0, so BuildRigWeapons must return its weapons in slot order with
    // that slot filled.
    inventory.grenadeOrder = {rig.weapons[0]};
    inventory.firstWeapon = 4;
    inventory.secondWeapon = 1;
    inventory.changesnd = Sounds::Get(Sfx::WeaponChange);
    inventory.GernadeButton = rig.hud.grenadeButton;
    return weapons;
}

// Needs the HUD and all three branches to exist. Lookups are dereferenced unchecked, so a
// component moved to another node must be followed here.
void WireHub(FpsRig& rig) {
    FPSPlayer& hub = *rig.player->Get<FPSPlayer>();
    const RigHud& hud = rig.hud;
    hub.canvasObj = hud.canvas;
    hub.painFadeObj = hud.painFade;
    hub.levelLoadFadeObj = hud.levelFade;
    hub.crosshairUiObj = hud.crosshair;
    hub.hitmarkerUiObj = hud.hitmarker;
    hub.healthUiObj = hud.health;
    hub.ammoUiObj = hud.ammunition;
    hub.hungerUiObj = hud.hunger;
    hub.thirstUiObj = hud.thirst;
    hub.helpGuiObj = hud.help;
    hub.WeaponPickUpObj = hud.pickUpButtons;
    hub.aimingReticle = hud.crosshair->Get<Image>()->sprite;
    hub.hitmarkerReticle = hud.hitmarker->Get<Image>()->sprite;
    // The pivot sits on a child of the weapon root, hence the search through the tree. The sights
    // take their turning point from this link below, so it is set first.
    hub.WeaponPivotComponent = rig.weaponRoot->GetInTree<WeaponPivot>();

    Ironsights& sights = *rig.player->Get<Ironsights>();
    sights.playerObj = rig.player;
    sights.weaponObj = rig.weaponRoot;
    sights.CameraObj = rig.camera;
    sights.pivot = hub.WeaponPivotComponent->pivot;
    sights.WeapCameraObj = rig.mainCamera->child(0);
    hub.weaponCameraObj = sights.WeapCameraObj;
    rig.player->Get<FPSRigidBodyWalker>()->CameraObj = rig.camera;

    CameraControl& camera = *rig.mainCamera->Get<CameraControl>();
    camera.playerObj = rig.player;
    camera.weaponObj = rig.weaponRoot;
}

}  // namespace

FpsRig BuildFpsRig(Vec3 feet, float yaw, std::span<const RigExtra> extras) {
    FpsRig rig;
    rig.hud = BuildRigHud(extras);
    Object& root = Object::Make("FPS Rig Template");
    rig.root = root;
    rig.player = BuildPlayer(root, feet, yaw);
    rig.camera = BuildCamera(root, *rig.player);
    rig.mainCamera = rig.camera->child(0);
    rig.weaponRoot = BuildWeaponRoot(root, *rig.camera, rig);
    WireHub(rig);
    return rig;
}

// Already calls BuildKitRegisters, so a scene calls one or the other; calling both would make two
// registries and two pools.
void BuildKitServices() {
    BuildLevelServices();
    BuildKitRegisters();
}

void BuildKitRegisters() {
    Object::Make("NPC Manager").Add<NPCRegistry>();
    auto& pool = Object::Make("Object Pool").Add<OrvoObjectPool>();
    // Entries keep the templates' order. Weapon effects refer to pools by number, as with
    // RigPool::Marks, so reordering the templates would change what those numbers reach.
    for (const Template& build : RigPoolTemplates()) {
        pool.objRegistry.push_back(
            {.poolTemplate = build, .poolSize = kPoolSize, .ignorePlayerCollision = true});
    }
}

}  // namespace bw
