#include "content/frontend/menu_set.h"

#include "content/frontend/menu_kit.h"
#include "content/frontend/shop_stock.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/people/bystander.h"
#include "content/people/human_clips.h"
#include "content/scenery/scenery.h"
#include "content/scenery/skies.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/graph.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/shop/weapon_selection_ik.h"

namespace bw {
namespace {

struct Placing {
    std::string_view kind;
    Vec3 position;
    float yaw = 0;
    int variant = 0;
    Vec3 size;
};

// The soldier stands at the origin, and the street runs along z. The road comes before the ground, which is
// then not drawn beneath it.
const Placing kStreet[] = {
    {"road", {-0.5f, 0, 20}, 90, 0, {76, 0, 0}},
    {"ground", {0, 0, 20}, 0, 0, {120, 0, 130}},
    {"horizon", {0, 0, 20}, 0, 0, {120, 0, 130}},
    {"church", {2.5f, 0, 70}, 180},
    {"smoke", {-16, 0, 80}, 90, 0, {7, 48, 7}},
    {"house", {10.2f, 0, 4}, 270, 1, {10, 0, 0}},
    {"house", {10.5f, 0, -7}, 270, 3},
    {"house", {10, 0, 14.5f}, 270, 2, {8, 0, 8}},
    {"ruin", {10.5f, 0, 26}, 270},
    {"smoke", {11, 0, 26}, 270, 0, {2.6f, 17, 2.6f}},
    {"house", {11.5f, 0, 39}, 270, 4},
    {"house", {-13, 0, 24}, 90, 6},
    {"cottage", {-12.5f, 0, 36}, 90},
    {"house", {-12, 0, 48}, 90, 5},
    {"tree", {8, 0, 49}, 0, 1},
    {"tree", {-9, 0, 59}, 0, 2, {8, 11, 8}},
    {"poplar", {17, 0, 52}},
    {"hedge", {-6.4f, 0, 30}, 90, 0, {24, 0, 0}},
    {"lamp-post", {3.4f, 0.1f, 8}},
    {"lamp-post", {3.4f, 0.1f, 32}},
    {"rubble", {4.2f, 0.05f, 24}, 20, 1},
    {"wrecked-lorry", {-2.6f, 0, 21}, 160},
    {"tank-trap", {-1.9f, 0, 8}, 15},
    {"tank-trap", {1, 0, 13}, 50},
    {"sandbags", {1.3f, 0, 3}, 8, 0, {3.4f, 0, 0}},
    {"crate", {2.7f, 0, 0.9f}, 20},
    {"crate", {2.65f, 0.9f, 0.9f}, 50, 1, {0.8f, 0.35f, 0.45f}},
    {"barrel", {3.5f, 0.1f, -0.4f}, 0, 1},
};

constexpr float kRoadHeight = 0.015f;
constexpr float kSoldierYaw = 202;

// The shop is laid out as its camera sees it, on a canvas of 1280 x 720.
constexpr float kFieldOfView = 32;
constexpr float kCanvasAspect = 16.0f / 9;
constexpr float kHalfCanvasHeight = 360;
constexpr float kShopYaw = 60;
constexpr float kShopEyeHeight = 1.25f;
constexpr float kSoldierDepth = 2.9f;
constexpr float kSoldierCanvasX = -425;
constexpr float kBoardDepth = 3.9f;
constexpr float kGunStandOff = 0.3f;

/// From the shop's camera to what it shows at that place of the canvas, so far ahead.
Vec3 ShopOffset(Vec2 canvas, float depth) {
    const Vec2 across = canvas / kHalfCanvasHeight * std::tan(Radians(kFieldOfView / 2)) * depth;
    return FromEuler(0, kShopYaw, 0) * Vec3{across, depth};
}

Pose ShopView() {
    return {kUp * kShopEyeHeight - ShopOffset({kSoldierCanvasX, 0}, kSoldierDepth),
            FromEuler(0, kShopYaw, 0)};
}

/// Glides between the street and the shop's board.
class MenuCamera final : public Component {
public:
    Ref<CanvasPanelHandler> panels;

private:
    static constexpr float kGlideSeconds = 0.7f;

    void OnLateFrame() override {
        const float goal = panels->WeaponSelection->active() ? 1 : 0;
        towardShop_ = MoveToward(towardShop_, goal, Clock::FrameTime() / kGlideSeconds);
        const float sway = std::sin(Clock::SceneTime() * 0.25f);
        const Pose street{{-1.05f + 0.1f * sway, 1.15f, -4.3f}, FromEuler(-2.5f, -1.2f * sway, 0)};
        const float share = Smooth(towardShop_);
        object().Place(Lerp(street.position, ShopView().position, share),
                       Slerp(street.rotation, ShopView().rotation, share));

        // A screen narrower than the canvas shows more above and below, as the canvas does.
        Camera& camera = *Get<Camera>();
        const float taller = std::max(1.0f, kCanvasAspect / camera.aspect());
        camera.fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(kFieldOfView / 2)) * taller));
    }

    float towardShop_ = 0;
};

/// Canvas stretched in a timber frame on two posts. Its middle is the origin, and it faces -z.
MeshPtr BoardMesh(float height) {
    const Vec2 size{1.95f, 0.86f};
    constexpr int kStrips = 7;
    MeshBuilder mesh;
    mesh.Paint(Palette::kCanvas.Shaded(0.9f)).Vary(0.04f);
    for (int strip = 0; strip < kStrips; ++strip) {
        const float x = (static_cast<float>(strip) - (kStrips - 1) / 2.0f) * size.x / kStrips;
        mesh.Box({x, 0, 0.02f}, {size.x / kStrips, size.y, 0.03f}, 0.004f);
    }
    mesh.Paint(Palette::kWalnut);
    mesh.Mirrored([&](float side) {
        mesh.Beam({size.x / 2, -height, 0}, {size.x / 2, size.y / 2 + 0.1f, 0}, Vec2{0.08f}, kForward);
        mesh.Box({0, side * size.y / 2, 0}, {size.x, 0.06f, 0.06f}, 0.008f);
    });
    return mesh.Finish();
}

/// Returns what the guns on display hang from: it sways, and has their muzzles point to the right.
Object& BuildBoard() {
    const Pose view = ShopView();
    Object& board = Object::Make("GunBoard");
    board.Place(view.position + ShopOffset(MenuSet::kDisplayPlace, kBoardDepth), view.rotation);
    board.Add<Model>(BoardMesh(board.position().y));

    Object& hanger = board.AddChild("Hanger");
    hanger.SetPosition(view.position + ShopOffset(MenuSet::kDisplayPlace, kBoardDepth - kGunStandOff));
    auto& clips = hanger.Add<ClipPlayer>();
    clips.Add(Clip("Sway", 7, Ending::Loop)
                  .Rotate("", {{0, FromEuler(-3, 85, 0)}, {3.5f, FromEuler(-3, 103, 0)}})
                  .Share());
    clips.playOnEnable = "Sway";
    return hanger;
}

GraphPtr SoldierGraph() {
    const std::pair<const char*, ClipPtr> poses[] = {
        {PreviewPose::Rifle, GaitClip(Gait::Stand, Hold::LongGun, Carry::Relaxed)},
        {PreviewPose::Pistol, GaitClip(Gait::Stand, Hold::Pistol, Carry::Raised)},
        {PreviewPose::PistolRelaxed, GaitClip(Gait::Stand, Hold::Pistol, Carry::Ready)},
    };
    Graph graph;
    GraphLayer& body = graph.AddLayer({.ikPass = true});
    for (const auto& [name, clip] : poses) {
        body.Add(name, clip);
        body.FromAny({.to = name, .when = {Triggered(name)}, .fade = 0.25f, .eager = true});
    }
    return graph.Share();
}

/// Returns his right grip.
Object& AddSoldier(MenuSet& set) {
    Object& stand = Object::Make("SoldierStand");
    stand.SetPosition(kUp * kRoadHeight - WeaponSelectionIK::kLocalPosition);
    Object& soldier = stand.AddChild("Soldier", {}, FromEuler(0, kSoldierYaw, 0));
    const Person person = AddPerson(soldier, Look::Player);
    auto& controller = soldier.Add<AnimationController>();
    controller.skeleton = HumanSkeleton();
    controller.graph = SoldierGraph();
    soldier.Add<WeaponSelectionIK>();
    set.soldier = soldier;
    return *person.rightGrip;
}

/// Each gun on the board is scaled to fit `displayRoom`, in metres. Only the first gun is shown.
MenuSet::Rack AddRack(std::vector<Gun> guns, Object& onBoard, Object& inHand, Vec2 displayRoom) {
    MenuSet::Rack rack{std::move(guns)};
    for (const Gun gun : rack.guns) {
        const GunModel& model = ModelOf(gun);
        const Bounds box = model.mesh->ComputeBounds();
        const float scale = std::min(displayRoom.x / box.size().z, displayRoom.y / box.size().y);
        Object& displayed = AddGun(onBoard, gun);
        displayed.SetLocalPose({box.center() * -scale, {}, Vec3{scale}});
        Object& held = AddGun(inHand, gun);
        Object& leftHand = held.AddChild("LeftHandGoal");
        leftHand.SetLocalPose(Human::HandAtGrip(model.leftGrip, -1));

        displayed.SetActive(rack.held.empty());
        held.SetActive(rack.held.empty());
        rack.displayed.emplace_back(displayed);
        rack.held.emplace_back(held);
        rack.leftHands.emplace_back(leftHand);
    }
    return rack;
}

void BuildStreetBehind() {
    Atmosphere::Current() = AtmosphereOf(Sky::Dusk);
    // Higher and milder than the levels' dusk, for it falls full on the soldier's face and the board.
    Atmosphere::Current().sun = {{-0.8f, 0.42f, -0.4f}, {0.58f, 0.4f, 0.2f}};
    for (const Placing& placing : kStreet) {
        PlaceScenery(placing.kind, placing.position, placing.yaw, {placing.size, placing.variant});
    }
    const Bystander corporal{Look::Ally, GaitClip(Gait::Crouch, Hold::LongGun, Carry::Ready),
                             Gun::BattleRifle};
    corporal.Build().Place({-0.8f, kRoadHeight, 2.9f}, FromEuler(0, 315, 0));
}

}  // namespace

MenuSet BuildMenuSet(CanvasPanelHandler& panels) {
    BuildStreetBehind();
    MenuSet set;
    set.camera = Object::Make("Camera");
    set.camera->SetTag(kMainCameraTag);
    set.camera->Add<Camera>();
    set.camera->Add<MenuCamera>().panels = panels;

    Object& hanger = BuildBoard();
    Object& grip = AddSoldier(set);
    const std::vector<Ref<Object>> primaries{hanger.AddChild("Primaries"), grip.AddChild("Primaries")};
    const std::vector<Ref<Object>> pistols{hanger.AddChild("Pistols"), grip.AddChild("Pistols")};
    set.primaries = AddRack(ShopPrimaries(), *primaries[0], *primaries[1], {1.48f, 0.56f});
    set.pistols = AddRack(ShopPistols(), *pistols[0], *pistols[1], {0.9f, 0.5f});

    hanger.Add<MenuHooks>().eachFrame = [link = Ref(panels), primaries, pistols] {
        const bool pistolsShown = link->SecondaryWeapon->active();
        Show(primaries, !pistolsShown);
        Show(pistols, pistolsShown);
        // A pistol has no place for the left hand, and the last primary's would draw it into the air.
        if (pistolsShown) WeaponSelectionIK::Instance->leftHandIkTarget = nullptr;
    };
    return set;
}

}  // namespace bw
