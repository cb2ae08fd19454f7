/*
 * Turns a table of designs into finished gun models. ModelOf finds the row by the enum's value,
 * and Build runs its drawing routine on a fresh Gunsmith and gathers the meshes and measurements.
 * Each model is made once and then kept for the life of the program.
 */
#include "content/weapons/gun_models.h"

#include <optional>

#include "content/weapons/gun_drawings.h"
#include "content/weapons/gunsmith.h"

namespace bw {
namespace {

struct Design {
    std::string_view id;
    std::string_view title;
    Hold hold;
    void (*draw)(Gunsmith&);
};

// Rows must keep the order of the Gun enum, for the value is the index: RocketLauncher is 5 and
// takes the sixth row. A missing row would leave a null `draw`.
constexpr std::array<Design, kGunCount> kDesigns{{
    {"Colt", "Marshal", Hold::Pistol, DrawServicePistol},
    {"Walther", "Adjutant", Hold::Pistol, DrawOfficerPistol},
    {"Mauser", "Hussar", Hold::Pistol, DrawBoxPistol},
    {"Makarov", "Courier", Hold::Pistol, DrawPocketPistol},
    {"Luger", "Heron", Hold::Pistol, DrawTogglePistol},
    {"Bozoka", "Drainpipe", Hold::Launcher, DrawRocketLauncher},
    {"BSMG", "Boatswain", Hold::LongGun, DrawSideFedSubmachineGun},
    {"STG44", "Squall", Hold::LongGun, DrawAssaultRifle},
    {"Bar", "Drayhorse", Hold::LongGun, DrawSquadAutomatic},
    {"Fg42", "Shrike", Hold::LongGun, DrawParatroopRifle},
    {"M4Rifle", "Whippet", Hold::LongGun, DrawAutomaticCarbine},
    {"Mp40", "Magpie", Hold::LongGun, DrawFoldingSubmachineGun},
    {"Thomson", "Drummer", Hold::LongGun, DrawDrumSubmachineGun},
    {"M1Grand", "Yeoman", Hold::LongGun, DrawBattleRifle},
    {"MG42", "Thresher", Hold::LongGun, DrawMachineGun},
    {"M4", "Tinker", Hold::LongGun, DrawStampedSubmachineGun},
    {"Sniper", "Longshore", Hold::LongGun, DrawMarksmanRifle},
    {"Sniper(K98)", "Gamekeeper", Hold::LongGun, DrawScopedBoltRifle},
}};

GunModel Build(const Design& design) {
    Gunsmith gun(design.hold == Hold::Pistol     ? kPistolBore
                 : design.hold == Hold::Launcher ? kLauncherBore
                                                 : kLongGunBore);
    // Drawing sets the muzzle, port and sight height, so they can only be read afterwards.
    design.draw(gun);
    const Gunsmith::Meshes meshes = gun.FinishParts();
    return {design.id,
            design.title,
            design.hold,
            meshes.whole,
            gun.muzzle(),
            gun.port(),
            LeftGripOf(design.hold),
            gun.sightsAbove(),
            meshes.magazine,
            meshes.withoutMagazine};
}

}  // namespace

const GunModel& ModelOf(Gun gun) {
    static std::array<std::optional<GunModel>, kGunCount> models;
    const auto slot = static_cast<size_t>(gun);
    // `at` throws for a value outside the enum's range, which covers the unchecked indexing that
    // follows. A slot is filled once and never moves, so returned references stay valid.
    if (!models.at(slot)) models[slot] = Build(kDesigns[slot]);
    return *models[slot];
}

Pose LeftGripOf(Hold hold) {
    switch (hold) {
        // Palm up under the fore-end, the thumb forward.
        case Hold::LongGun: return {{0, 0.03f, 0.29f}, LookAlong({0.72f, 0.45f, 0.52f}, {-0.5f, 0, 0.85f})};
        // In metres, so 0.22 is the middle of the launcher's front grip.
        case Hold::Launcher: return {{0, 0, 0.22f}, FromEuler(-15, 25, 0)};
        // Cupped round the other fist.
        default: return {{-0.016f, -0.022f, 0.012f}, FromEuler(0, 18, 0)};
    }
}

}  // namespace bw
