// The renderer's own features, each on a small still life.
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "engine/addons/overlays/overlays.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/particle_emitter.h"
#include "gallery/catalogue.h"

namespace bw::gallery {
namespace {

// The cone stands at z = -1.5, behind the box and the ball as seen from StillLifeWith's camera at
// z = 5.
Object& BuildStillLife() {
    MeshBuilder mesh;
    mesh.Paint(Palette::kBrick).Box({-1.2f, 0.5f, 0}, {1, 1, 1}, 0.05f);
    mesh.Paint(Palette::kOlive).Ellipsoid({1.2f, 0.5f, 0}, Vec3{0.5f}, 12, 8);
    mesh.Paint(Palette::kPlaster).Cone({0, 0, -1.5f}, {0, 2, -1.5f}, 0.6f, 0.1f);
    Object& object = Object::Make("Still life");
    object.Add<Model>(mesh.Finish());
    return object;
}

void AddCampfire() {
    Object& fire = Object::Make("Fire");
    // Turns the whole object to face up; the light and both emitters share this placing.
    fire.Place({0, 0.2f, 0}, LookAlong(kUp));
    fire.Add<Light>().intensity = 1.5f;

    auto& flames = fire.Add<ParticleEmitter>();
    flames.material.blend = Blend::Additive;
    flames.rate = 40;
    flames.size = {0.5f, 0.8f};
    // Runs from yellow through orange to clear, so a flame fades away over its life and does not
    // vanish at once.
    flames.colorOverLife = {Color::Hex(0xFFD070), Color::Hex(0xE05010, 0.6f), kClear};

    auto& sparks = fire.Add<ParticleEmitter>();
    sparks.rate = 30;
    sparks.speed = {3, 6};
    sparks.size = {0.04f};
    sparks.gravity = 6;
    sparks.streakSeconds = 0.08f;
    sparks.color = Color::Hex(0xFFE0A0);

    flames.loops = sparks.loops = true;
    flames.Play();
}

// Takes a plain function pointer, so the effects below can capture nothing and reach the scene
// only through the studio and globals. The effect runs last before the shot, once the objects and
// the view are set, and must itself play whatever time it needs to show.
Catalogue::Entry StillLifeWith(void (*effect)(Studio&)) {
    return [effect](Studio& studio) {
        if (studio.wishes().brief) studio.PreferSize({640, 360});
        studio.BuildSet();
        BuildStillLife();
        studio.Look({1.5f, 1.5f, 5}, {0, 1.2f, 0}, 60);
        // Set before the effect runs, since the scope and the shockwave go through Overlays.
        Overlays::SetCamera(studio.camera());
        effect(studio);
        return studio.Shoot();
    };
}

const Topic kPicture([](Catalogue& catalogue) {
    catalogue.AddModel("picture/still-life", BuildStillLife);
    catalogue.Add("picture/bloom", StillLifeWith([](Studio& studio) { studio.camera().effects.bloom = 1; }));
    catalogue.Add("picture/fire", StillLifeWith([](Studio& studio) {
                      // Set after BuildSet, so building the set cannot put another sky in its
                      // place.
                      Atmosphere::Current() = AtmosphereOf(Sky::Night);
                      AddCampfire();
                      studio.Play(2);
                  }));
    catalogue.Add("picture/scope", StillLifeWith([](Studio& studio) {
                      Overlays::ShowScope();
                      studio.PlayFrames(1);
                  }));
    catalogue.Add("picture/shockwave", StillLifeWith([](Studio& studio) {
                      Overlays::Shockwave({0.5f, 0.5f}, 0.5f);
                      studio.Play(0.12f);
                  }));
});

}  // namespace
}  // namespace bw::gallery
