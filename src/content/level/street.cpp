/*
 * Poses a fixed tableau: it builds a stretch of the suburbs shifted so that the crossroads lies at
 * the origin, then sets out defences and soldiers from two tables, and adds a camera. Since the
 * shift puts the crossroads at zero, the positions in both tables and the camera's are small
 * offsets from it.
 */
#include "content/level/street.h"

#include "content/loader/environment.h"
#include "content/people/bystander.h"
#include "content/people/human_clips.h"
#include "content/scenery/skies.h"
#include "engine/render/camera.h"

namespace bw {
namespace {

/// In the suburbs' files.
const Vec3 kCrossroads{-66, 0, -12};

/// The position that holds the crossroads, and what came up against it.
void AddDefences() {
    const std::tuple<std::string_view, Vec3, float> pieces[] = {
        {"sandbag-nest", {1.3f, 0, -5.5f}, -8}, {"sandbags", {-3, 0, -2.2f}, 14},
        {"crate", {2.7f, 0, -8.4f}, 12},        {"tank-trap", {-0.8f, 0, 7}, 15},
        {"tank-trap", {1.9f, 0, 8.5f}, 50},     {"barbed-wire", {-9, 0, 0.8f}, 100},
        {"wrecked-lorry", {1.3f, 0, 17}, 205},  {"crater", {-1, 0, 27}, 0}};
    // Each piece is raised by 0.015 along kUp, as the soldiers are too, so a position with y 0
    // ends up at 0.015.
    for (const auto& [kind, position, yaw] : pieces) PlaceScenery(kind, position + kUp * 0.015f, yaw);
}

// Each row gives a look, a gun and a pose. The clip also depends on how the gun's model is held,
// so changing a gun in the table can change the soldier's animation.
void PostSoldiers() {
    struct Post {
        Look look;
        Gun gun;
        Gait gait;
        Carry carry;
        Vec3 position;
        float yaw;
    };
    const Post posts[] = {
        {Look::Player, Gun::DrumSubmachineGun, Gait::Stand, Carry::Ready, {-1.4f, 0, -9.3f}, 5},
        {Look::Ally, Gun::BattleRifle, Gait::Stand, Carry::Aimed, {1.4f, 0, -5.7f}, -5},
        {Look::Ally, Gun::SideFedSubmachineGun, Gait::Crouch, Carry::Raised, {0.35f, 0, -6.3f}, 70},
        {Look::Officer, Gun::TogglePistol, Gait::Stand, Carry::Aimed, {-1.7f, 0, 5.4f}, 175},
        {Look::Rifleman, Gun::FoldingSubmachineGun, Gait::Stand, Carry::Aimed, {-1.3f, 0, 13}, 172},
        {Look::Rifleman, Gun::AssaultRifle, Gait::Crouch, Carry::Aimed, {3, 0, 12}, 190},
    };
    for (const Post& post : posts) {
        const Bystander soldier{post.look, GaitClip(post.gait, ModelOf(post.gun).hold, post.carry), post.gun};
        // The lambda borrows `soldier` by reference, which is good only until this pass of the
        // loop ends.
        Spawn([&]() -> Object& { return soldier.Build(); }, post.position + kUp * 0.015f,
              FromEuler(0, post.yaw, 0));
    }
}

}  // namespace

void BuildStreetScene() {
    Atmosphere::Current() = AtmosphereOf(Sky::Morning);
    EnvironmentData suburbs = EnvironmentData::Read(Environment::Suburbs);
    // Replaces the origin read from the file and must come before Build, which places the root
    // there. The file's point (-66, 0, -12) plus the origin (66, 0, 12) gives (0, 0, 0).
    suburbs.origin = -kCrossroads;
    suburbs.Build({{{-30, 0, -40}, {-30, 0, 60}, {30, 0, 60}, {30, 0, -40}}});
    AddDefences();
    PostSoldiers();
    Object& eye = Object::Make("Camera");
    eye.SetTag(kMainCameraTag);
    eye.SetPosition({-0.6f, 1.9f, -12.5f});
    eye.Add<Camera>();
}

}  // namespace bw
