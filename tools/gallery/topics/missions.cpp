/*
 * Pictures mission objects before and after something happens to them, along with the dog and the
 * civilians. Each row of the exhibit table pairs a builder with a change; ShootExhibit sets up the
 * level and soldier services, spawns the object, shoots it twice, applies the change and shoots it
 * again. The dog's attack is a scene of its own, played until the dog nears its victim and then
 * sampled at even intervals. The topic at the end registers all of these and adds a strip for each
 * of the dog's clips.
 */
#include "content/level/level_services.h"
#include "content/level/practice_yard.h"
#include "content/missions/companions/civilians.h"
#include "content/missions/companions/dog.h"
#include "content/missions/companions/dog_body.h"
#include "content/missions/sentries/camera_post.h"
#include "content/missions/sentries/emplacement.h"
#include "content/missions/targets/cage.h"
#include "content/missions/targets/depot.h"
#include "content/missions/targets/devices.h"
#include "content/missions/targets/egg.h"
#include "content/missions/targets/fuel_tanker.h"
#include "content/soldiers/reinforcements.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "gallery/catalogue.h"
#include "game/level/objectives/dino_cage.h"
#include "game/level/objectives/dino_egg.h"
#include "game/level/objectives/model_destroy.h"
#include "game/player/explosives/ragdoll_enable.h"
#include "game/soldiers/companions/dog_script.h"
#include "game/soldiers/companions/dog_sigth.h"
#include "game/soldiers/sentries/survalance_camera.h"
#include "game/vehicles/destroy_tank.h"

namespace bw::gallery {
namespace {

using Kind = EmplacementSettings::Kind;

/// Something that a mission changes.
struct Exhibit {
    const char* name;
    Template build;
    // The camera looks at this point from the given distance, so it lies at the height of the part
    // worth seeing, such as 3.6 up for the tower.
    Vec3 center;
    float distance;
    void (*change)(Object& root);
};

// Needs a ModelDestroy on the root itself, whereas ShootGunner searches the tree for its
// component.
void Wreck(Object& root) {
    root.Get<ModelDestroy>()->DestroyModel();
}

void ShootGunner(Object& root) {
    KillGunner(*root.GetInTree<RagdollEnable>());
}

// Captures the kind by value, because the template is called after this function has returned.
Template Emplacement(Kind kind) {
    return [kind]() -> Object& { return BuildEmplacement({kind}); };
}

Object& CameraPost() {
    return BuildCameraPost({});
}

const Exhibit kExhibits[] = {
    {"nest", Emplacement(Kind::Nest), kUp * 0.8f, 5.5f, ShootGunner},
    {"tower", Emplacement(Kind::Tower), kUp * 3.6f, 11, ShootGunner},
    {"heavy-gun",
     Emplacement(Kind::Heavy),
     {0, 1.2f, 0.8f},
     8,
     [](Object& root) {
         ShootGunner(root);
         root.Get<DestroyTank>()->DestroyedTank();
     }},
    {"camera",
     CameraPost,
     {0, 2.9f, 0.6f},
     3.5f,
     [](Object& root) { root.GetInTree<SurvalanceCamera>()->DestroyModel(); }},
    {"camera-hacked",
     CameraPost,
     {0, 2, 3},
     13,
     [](Object& root) { root.GetInTree<SurvalanceCamera>()->DisableCameras(); }},
    {"tanker", BuildCountedTanker, kUp * 1.6f, 9.5f, Wreck},
    {"depot", BuildDepot, kUp * 1.6f, 9.5f, Wreck},
    {"egg", BuildEgg, kUp * 0.5f, 3.2f, [](Object& root) { root.Get<DinoEgg>()->EnableDestroyedEgg(); }},
    {"cage", []() -> Object& { return *BuildCage().root; }, kUp * 2.2f, 9,
     [](Object& root) {
         // The latch is switched on only by the next line, so the search has to include hidden
         // objects.
         Object& latch = root.GetInTree<OpenDinoCage>(Hidden::Include)->object();
         latch.SetActive(true);
         Spawn([]() -> Object& { return BuildSoldier({.orders = Orders::Hold}); }, Flat(latch.position()));
     }},
    {"lever", []() -> Object& { return *BuildLever().root; }, kUp * 1.3f, 4,
     [](Object& root) { root.FindChild("Pulling")->SetActive(true); }},
    {"computer", []() -> Object& { return *BuildComputer().root; }, kUp * 1.2f, 4,
     [](Object& root) { root.FindChild("Screen")->SetActive(false); }},
};

/// From the front and from behind, and from the front again once it is changed.
Bitmap ShootExhibit(Studio& studio, const Exhibit& exhibit) {
    studio.PreferSize({480, 380});
    studio.BuildSet();
    Assemble([] {
        BuildLevelServices();
        BuildSoldierServices();
    });
    Object& root = Spawn(exhibit.build);
    // Steps back from the centre along the line of sight. The 180 turns the view against kForward,
    // so yaw 38 shows the front and 125, being past 90, the back.
    const auto from = [&](float yaw) {
        studio.Look(exhibit.center - FromEuler(14, 180 + yaw, 0) * kForward * exhibit.distance,
                    exhibit.center, 42);
        studio.PlayFrames(2);
        return studio.Shoot();
    };
    // Braced initialisers run from left to right, so the front view comes first; the last picture
    // repeats yaw 38 to be compared with it.
    std::vector pictures{from(38), from(125)};
    exhibit.change(root);
    studio.Play(2.5f);
    pictures.push_back(from(38));
    return Sheet(pictures, 3);
}

Bitmap ShootDogAttack(Studio& studio) {
    constexpr int kPictures = 12;
    const Vec3 victim{0, 0, 9};
    studio.PreferSize({400, 300});
    Assemble([&] {
        BuildDog(BuildPracticeYard());
        BuildSoldierServices();
        BuildSoldier({.position = victim, .yaw = 40, .orders = Orders::Hold});
        // Baked last, when the yard and the soldier are in place.
        Yard::BakeNavigation();
    });
    studio.Play(1);
    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) canvas->SetEnabled(false);
    DogSigth::Instance->DogAttack();
    studio.Look(victim + Vec3{4.2f, 1.3f, -1.2f}, victim + Vec3{0, 0.85f, -1}, 36);
    // Waits until ReturnDistance falls to 2.6, but for no more than 600 frames; the pictures are
    // taken either way.
    for (int frame = 0; frame < 600 && DogScript::Instance->ReturnDistance() > 2.6f; ++frame)
        studio.PlayFrames(1);
    std::vector<Bitmap> pictures;
    // Twelve shots 0.37 seconds apart span about 4.1 seconds from first to last.
    for (int i = 0; i < kPictures; ++i) {
        pictures.push_back(studio.Shoot());
        studio.Play(0.37f);
    }
    return Sheet(pictures, 4);
}

Object& BuildCivilians() {
    Object& group = Object::Make("Civilians");
    // Handed to each hostage as the release object and left inactive, since nothing here switches
    // it on.
    Object& never = group.AddChild("Release");
    never.SetActive(false);
    for (int variant = 0; variant < kHostageVariants; ++variant) {
        // Places them 0.8 apart: variant 2 stands at 1.6, and the scientist takes the next place
        // after the last hostage.
        const Vec3 place = kRight * (0.8f * static_cast<float>(variant));
        BuildHostage(Look::Hostage, group, {}, never, variant).AttachTo(group.AddChild("Beside", place));
    }
    BuildScientist().AttachTo(group.AddChild("Beside", kRight * (0.8f * kHostageVariants)));
    return group;
}

const Topic kMissions([](Catalogue& catalogue) {
    for (const Exhibit& exhibit : kExhibits) {
        catalogue.Add(std::string("mission/") + exhibit.name,
                      [&](Studio& studio) { return ShootExhibit(studio, exhibit); });
    }
    catalogue.AddModel("mission/civilians", BuildCivilians);
    catalogue.AddModel("dog/model", BuildDogFigure);
    catalogue.Add("dog/attack-on-soldier", ShootDogAttack);
    for (const ClipPtr& clip : DogBody::Clips()) {
        const auto build = [name = clip->name()]() -> Object& {
            Object& dog = BuildDogFigure();
            dog.Get<ClipPlayer>()->playOnEnable = name;
            return dog;
        };
        catalogue.AddClip("dog/" + clip->name(), build,
                          {.seconds = clip->length() * 0.9f, .poses = 6, .yaw = 80});
    }
});

}  // namespace
}  // namespace bw::gallery
