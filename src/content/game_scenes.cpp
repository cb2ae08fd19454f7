#include "content/game_scenes.h"

#include "content/frontend/frontend_scenes.h"
#include "content/level/practice_yard.h"
#include "content/level/skirmish.h"
#include "content/loader/level_loader.h"
#include "content/people/bystander.h"
#include "content/people/human_clips.h"
#include "content/scenery/street.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/common/scene_names.h"

namespace bw {
namespace {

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
        Spawn([&]() -> Object& { return soldier.Build(); }, post.position + kUp * 0.015f,
              FromEuler(0, post.yaw, 0));
    }
}

void BuildStreetScene() {
    BuildStreet();
    PostSoldiers();
    Object& eye = Object::Make("Camera");
    eye.SetTag(kMainCameraTag);
    eye.SetPosition({-0.6f, 1.9f, -12.5f});
    eye.Add<Camera>();
}

}  // namespace

void AddGameScenes() {
    Scenes::Add({std::string(SceneName::Loading), BuildLoadingScene});
    Scenes::Add({std::string(SceneName::MainMenu), BuildMainMenuScene});
    Scenes::Add({std::string(kYardScene), BuildPracticeYard});
    Scenes::Add({std::string(kSkirmishScene), BuildSkirmish});
    Scenes::Add({"Street", BuildStreetScene});
    AddLevelScenes();
}

}  // namespace bw
