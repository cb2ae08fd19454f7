#include "content/vehicles/car_run.h"

#include "content/kit/palette.h"
#include "content/missions/props.h"
#include "content/missions/sentries/emplacement.h"
#include "content/people/human_skeleton.h"
#include "content/people/person.h"
#include "content/vehicles/tank_shapes.h"
#include "engine/addons/camera_rig/track.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/graph.h"
#include "engine/scene/clock.h"
#include "game/common/layers.h"
#include "game/level/objectives/model_destroy.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/vehicles/car_section.h"

namespace bw {
namespace {

constexpr float kSpeed = 5;  ///< Metres a second.
constexpr float kTyreRadius = 0.45f;
constexpr float kTurnRate = 4;
/// A stop lasts at least this long, so that an ambush sprung on arrival has come out, and ends sooner than
/// its wait once no soldier or tanker is left this near.
constexpr float kLeastHalt = 4;
constexpr float kFightReach = 35;
constexpr std::array<Vec3, 4> kTyres{
    {{-0.95f, 0.45f, 1.7f}, {0.95f, 0.45f, 1.7f}, {-0.95f, 0.45f, -1.6f}, {0.95f, 0.45f, -1.6f}}};

constexpr Color kPaint = TankShapes::kOurLivery.paint;

void LorryBody(MeshBuilder& mesh) {
    mesh.Paint(Palette::kGunmetal).Box({0, 0.75f, 0}, {1.5f, 0.25f, 5.2f});
    // An open cab: the bonnet, the scuttle and a low windscreen folded half down, so the gun fires over it.
    mesh.Paint(kPaint).Box({0, 1.2f, 1.95f}, {1.9f, 0.7f, 1.3f}, 0.06f);
    mesh.Paint(kPaint.Shaded(0.9f)).Box({0, 1.05f, 0.9f}, {2.1f, 0.4f, 0.9f}, 0.04f);
    mesh.Paint(Palette::kGunmetal).Beam({-0.9f, 1.3f, 1.3f}, {-0.9f, 1.75f, 1.15f}, Vec2{0.05f});
    mesh.Beam({0.9f, 1.3f, 1.3f}, {0.9f, 1.75f, 1.15f}, Vec2{0.05f});
    mesh.Paint(Palette::kGlass).Box({0, 1.55f, 1.22f}, {1.75f, 0.4f, 0.03f});
    mesh.Paint(Palette::kLeather).Box({-0.5f, 1.05f, 0.75f}, {0.6f, 0.3f, 0.5f});
    mesh.Paint(kPaint.Shaded(1.05f)).Box({0, 0.98f, -1.3f}, {2.2f, 0.12f, 3.3f});
    mesh.Mirrored([&](float) {
        mesh.Paint(kPaint.Shaded(0.85f)).Box({1.08f, 1.22f, -1.3f}, {0.05f, 0.38f, 3.3f});
        mesh.Paint(kPaint).Box({0.98f, 1.0f, 1.7f}, {0.35f, 0.15f, 1.1f});  // Mudguards.
        mesh.Paint(kPaint).Box({0.98f, 1.0f, -1.6f}, {0.35f, 0.15f, 1.1f});
        mesh.Paint(Palette::kSignalYellow).Cylinder({0.7f, 1.35f, 2.5f}, {0.7f, 1.35f, 2.56f}, 0.12f, 8);
    });
    mesh.Paint(kPaint.Shaded(0.85f)).Box({0, 1.22f, -2.93f}, {2.2f, 0.38f, 0.05f});
    mesh.Paint(TankShapes::kOurLivery.mark).Cylinder({0, 1.56f, 2.1f}, {0, 1.57f, 2.1f}, 0.25f, 5);
}

void Tyre(MeshBuilder& mesh) {
    mesh.Paint(Palette::kRubber).Cylinder({0, -0.16f, 0}, {0, 0.16f, 0}, kTyreRadius, 12);
    mesh.Paint(Palette::kSteel).Cylinder({0, -0.17f, 0}, {0, 0.17f, 0}, 0.22f, 8);
}

/// Steers the lorry along its track, as its driver would, and rolls its first tyre over the ground.
class Steering final : public Component {
public:
    Ref<TrackCart> cart;
    Ref<Object> tyre;

private:
    void OnLateFrame() override {
        const SmoothTrack& track = *cart->track;
        const Vec3 ahead = Flat(track.PointAt(cart->travelled + 2) - track.PointAt(cart->travelled));
        if (Length(ahead) > 0.01f) {
            object().SetRotation(
                Slerp(object().rotation(), LookAlong(ahead), Clock::FrameTime() * kTurnRate));
        }
        const float rolled = Degrees((cart->travelled - lastTravelled_) / kTyreRadius);
        lastTravelled_ = cart->travelled;
        tyre->SetLocalRotation(tyre->localRotation() * FromEuler(0, rolled, 0));
    }

    float lastTravelled_ = 0;
};

/// Whether a living soldier or a standing fuel tanker is left within `reach` of `place`.
bool FightNear(Vec3 place, float reach) {
    const auto near = [&](const Object& object) { return Distance(object.position(), place) <= reach; };
    for (const Ref<EnemyAI>& soldier : FindAll<EnemyAI>()) {
        const Ref<CharacterStats> record = soldier->Get<CharacterStats>();
        if (record && record->health > 0 && near(soldier->object())) return true;
    }
    // A tanker of a chain's step is marked as one; a counted tanker is known by its tank.
    return std::ranges::any_of(FindAll<ModelDestroy>(), [&](const Ref<ModelDestroy>& target) {
        const Object& model = target->object();
        if (!model.activeInScene() || !near(model)) return false;
        const Ref<Object> tank = model.FindChild("Tank");
        return target->Tanker || (tank && tank->layer() == Layer::TankerPart);
    });
}

/// Pulls the lorry up at the stops of its way that have a wait, each for its time, as a driver would: he
/// drives on sooner once nothing is left to fight around the stop, rather than leave the gunner idle.
class Halts final : public Component {
public:
    Ref<TrackCart> cart;
    std::vector<std::pair<float, float>> halts;  ///< Metres along the track, and seconds there, in order.

private:
    void OnFrame() override {
        if (next_ >= halts.size()) return;
        const auto [distance, wait] = halts[next_];
        if (cart->travelled < distance) return;
        cart->speed = 0;
        waited_ += Clock::FrameTime();
        const bool over = waited_ >= kLeastHalt && !FightNear(object().position(), kFightReach);
        if (waited_ < wait && !over) return;
        cart->speed = kSpeed;
        waited_ = 0;
        ++next_;
    }

    size_t next_ = 0;
    float waited_ = 0;
};

/// How far along the track it comes nearest to `point`, from `after` on.
float DistanceAlong(const SmoothTrack& track, Vec3 point, float after) {
    constexpr float kStep = 0.25f;
    float best = after;
    for (float distance = after; distance <= track.length(); distance += kStep) {
        if (Distance(track.PointAt(distance), point) < Distance(track.PointAt(best), point)) best = distance;
    }
    return best;
}

void AddDriver(Object& car) {
    Object& driver = car.AddChild("Driver", {-0.5f, 0.3f, 0.95f});
    auto& anim = driver.Add<AnimationController>();
    anim.skeleton = HumanSkeleton();
    anim.graph = GraphOfClips({ManningClip()});
    AddPerson(driver, Look::Player);
    driver.Add<DriverAnimationAccordingToSteerInput>();
}

}  // namespace

Object& BuildCarRun(Object& gun, const std::vector<LorryStop>& route) {
    Object& rig = Object::Make("CarRig");
    rig.Place(gun.position() - gun.rotation() * kLorryBed, gun.rotation());
    Object& car = AddMovingPart(rig, "Drovik", LorryBody);
    std::vector<Ref<Object>> tyres;
    for (const Vec3& place : kTyres) {
        Object& tyre = AddMovingPart(car, "Tyre", Tyre, place);
        tyre.SetLocalEuler({0, 0, 90});
        tyres.emplace_back(tyre);
    }
    for (size_t i = 1; i < tyres.size(); ++i) tyres[i]->Add<TyreRotation1>().Tyre = tyres[0];
    AddDriver(car);

    std::vector<Vec3> stops{rig.position()};
    for (const LorryStop& stop : route) stops.push_back(stop.at);
    auto& cart = rig.Add<TrackCart>();
    cart.track = Object::Make("CarRoute").Add<SmoothTrack>(stops);
    cart.speed = kSpeed;
    auto& halts = rig.Add<Halts>();
    halts.cart = cart;
    for (const LorryStop& stop : route) {
        if (stop.wait <= 0) continue;
        const float after = halts.halts.empty() ? 0 : halts.halts.back().first;
        halts.halts.emplace_back(DistanceAlong(*cart.track, stop.at, after), stop.wait);
    }
    auto& steering = rig.Add<Steering>();
    steering.cart = cart;
    steering.tyre = tyres[0];

    gun.Add<ChildTheMachineGunnerToDrovik>().DrovikCar = car;
    return rig;
}

}  // namespace bw
