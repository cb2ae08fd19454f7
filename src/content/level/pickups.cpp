/*
 * Builds the things a player collects by touch. BuildPickup makes the common part, a trigger on a
 * still root with a moving model beneath it and marks on map and radar; the public builders then
 * add the one component that says what is gained.
 */
#include "content/level/pickups.h"

#include "content/interface/hud_widgets.h"
#include "content/weapons/supply_models.h"
#include "engine/physics/shapes.h"
#include "engine/render/model.h"
#include "engine/scene/clock.h"
#include "game/common/layers.h"
#include "game/player/player_health.h"
#include "game/player/weapons/weapon_pickups.h"

namespace bw {
namespace {

constexpr float kReach = 0.8f;
constexpr float kMarkerRange = 18;

/// Turns and bobs, so that it stands out from the clutter.
class Beckon final : public Component {
    void OnFrame() override {
        // Both the turn and the bob come straight from the scene clock, so pickups move in step
        // and no error builds up. One turn takes about 5.1 s, one bob about 2.5 s.
        object().SetLocalEuler({0, Clock::SceneTime() * 70, 0});
        object().SetLocalPosition(kUp * (height + 0.06f * std::sin(Clock::SceneTime() * 2.5f)));
    }

public:
    float height = 0;
};

Object& BuildPickup(std::string name, const MeshPtr& mesh, float height, Icon icon, Color color) {
    Object& pickup = Object::Make(std::move(name));
    pickup.SetLayer(Layer::Sensor);
    // Sits on the root, so the bobbing does not move it. It reaches from 0.3 m below the ground to
    // 1.3 m above.
    pickup.Add<SphereShape>(kReach, kUp * 0.5f).SetTrigger(true);

    Object& shown = pickup.AddChild("Shown");
    shown.Add<Beckon>().height = height;
    // Shifted by the middle of its bounds, so the model turns on the spot and does not swing
    // around its origin.
    shown.AddChild("Model", -Flat(mesh->ComputeBounds().center())).Add<Model>(mesh);

    Widgets::MarkOnMap(pickup, icon, color).staysOnRim = false;
    RadarItem& marker = Widgets::MarkOnRadar(pickup, icon, color);
    marker.range = kMarkerRange;
    marker.height = 1.3f;
    marker.size = 24;
    marker.showsDistance = marker.staysOnEdge = false;
    return pickup;
}

}  // namespace

Object& BuildHealthPickup() {
    Object& pickup = BuildPickup("Health", HealthPickupMesh(), 0.3f, Icon::Health, Theme::kHealthy);
    pickup.Add<HealthItem>();
    return pickup;
}

Object& BuildAmmunitionPickup() {
    Object& pickup = BuildPickup("Ammunition", AmmunitionPickupMesh(), 0.3f, Icon::Ammunition, Theme::kKhaki);
    pickup.Add<AmmoItem>();
    return pickup;
}

Object& BuildWeaponPickup(Gun gun) {
    Object& pickup = BuildPickup("Weapon", ModelOf(gun).mesh, 0.8f, Icon::PickUp, Theme::kGold);
    // The index is the gun's place in the Gun enumeration, so the order there matters.
    pickup.Add<EquibWeapon>().WeaponIndex = static_cast<int>(gun);
    return pickup;
}

}  // namespace bw
