/*
 * Registers five tank designs as models, all through one template. The design is a template
 * argument, so each instance is a plain function that the catalogue can call without captured
 * state.
 */
#include "content/vehicles/tank_design.h"
#include "content/vehicles/tank_parts.h"
#include "engine/physics/rigid_body.h"
#include "gallery/catalogue.h"

namespace bw::gallery {
namespace {

/// The looks of a tank, held still where it stands.
template <const TankDesign& design>
Object& BuildTankModel() {
    Object& tank = Object::Make(std::string(design.tag));
    AddTankParts(tank, design);
    // The body comes from AddTankParts, so this must follow it. Kinematic, the tank is not moved
    // by gravity or contacts.
    tank.Get<RigidBody>()->SetKinematic(true);
    return tank;
}

const Topic kTanks([](Catalogue& catalogue) {
    catalogue.AddModel("tank/russian", BuildTankModel<TankDesigns::kRussian>);
    catalogue.AddModel("tank/russian-2", BuildTankModel<TankDesigns::kRussian2>);
    catalogue.AddModel("tank/american", BuildTankModel<TankDesigns::kAmerican>);
    catalogue.AddModel("tank/american-2", BuildTankModel<TankDesigns::kAmerican2>);
    catalogue.AddModel("tank/enemy", BuildTankModel<TankDesigns::kEnemy>);
});

}  // namespace
}  // namespace bw::gallery
