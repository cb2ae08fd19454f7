/*
 * Keeps the gallery's entries as named functions, each of which builds something in a Studio and
 * returns its picture. Topic objects queue their fill functions while statics are set up, and
 * Catalogue::All runs that queue once, on first use. The adding methods only wrap their arguments
 * in an entry, so nothing is built until the entry is called. Several angles or poses become one
 * picture through Sheet.
 */
#include "gallery/catalogue.h"

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"

namespace bw::gallery {
namespace {

/// Long enough for a panel to fade in.
constexpr int kScreenFrames = 60;

// The list is a static inside a function so that it exists for the first Topic, whichever source
// file's statics are set up first.
std::vector<void (*)(Catalogue&)>& Topics() {
    static std::vector<void (*)(Catalogue&)> topics;
    return topics;
}

Bitmap ShootModel(Studio& studio, const Template& build) {
    const Wishes& wishes = studio.wishes();
    const Object& model = Spawn(build);
    studio.PlayFrames(wishes.frames.value_or(2));
    const Bounds box = DrawnBounds(model);
    // The floor is never above height 0: a model whose lowest point is 1.5 gets it at -0.002, one
    // that reaches down to -0.3 at -0.302. The small gap keeps the floor from coinciding with the
    // model's underside.
    studio.BuildSet(std::min(box.min.y, 0.0f) - 0.002f);

    // A box 0.5 wide, 1.8 high and 0.4 deep is tall, as 1.8 exceeds 1.3 * 0.5 = 0.65.
    const bool tall = box.size().y > 1.3f * std::max(box.size().x, box.size().z);
    const bool single = wishes.brief || wishes.yaw || wishes.eye;
    studio.PreferSize(wishes.brief ? IVec2{400, 360}
                      : single     ? IVec2{1280, 900}
                      : tall       ? IVec2{420, 800}
                                   : IVec2{760, 480});

    std::vector<Bitmap> pictures;
    for (const Vec2& angles :
         {Vec2{35, 14}, Vec2{90, 3}, Vec2{205, 24}, Vec2{tall ? 0 : -50, tall ? 3 : 45}}) {
        studio.Frame(box, angles.x, angles.y);
        pictures.push_back(studio.Shoot());
        if (single) break;
    }
    return Sheet(pictures, tall ? 4 : 2);
}

/// Plays a fresh copy, and hands it to `visit` at each pose.
void PlayStrip(Studio& studio, const Template& build, const Strip& strip,
               const std::function<void(Object&)>& visit) {
    Object& subject = Spawn(build);
    studio.PlayFrames(studio.wishes().frames.value_or(1));
    for (int pose = 0; pose < strip.poses; ++pose) {
        // Eight poses have seven gaps, so a strip of 1 second plays 1/7 second between them. A
        // single pose never gets to the division.
        if (pose > 0) studio.Play(strip.seconds / static_cast<float>(strip.poses - 1));
        visit(subject);
    }
    // Hidden so that the rehearsal's copy does not stand in the pictures of the second playing.
    subject.SetActive(false);
}

}  // namespace

Bitmap ShootClip(Studio& studio, const Template& build, const Strip& strip) {
    studio.BuildSet();
    // A rehearsal finds the room that all the poses need, so that the camera keeps its distance.
    Bounds room;
    PlayStrip(studio, build, strip, [&](Object& subject) {
        const Bounds box = DrawnBounds(subject);
        // Measured from where the subject stands, so that a clip that travels does not widen the
        // room.
        room.Add(Bounds{box.min - Flat(subject.position()), box.max - Flat(subject.position())});
    });
    const bool wide = std::max(room.size().x, room.size().z) > room.size().y;
    studio.PreferSize(wide ? IVec2{440, 320} : IVec2{230, studio.wishes().brief ? 300 : 380});

    std::vector<Bitmap> pictures;
    PlayStrip(studio, build, strip, [&](Object& subject) {
        studio.Frame({room.min + Flat(subject.position()), room.max + Flat(subject.position())}, strip.yaw,
                     strip.pitch);
        pictures.push_back(studio.Shoot());
    });
    // Four wide pictures make a row of 1760 pixels, eight narrow ones 1840.
    return Sheet(pictures, wide ? 4 : 8);
}

Topic::Topic(void (*fill)(Catalogue&)) {
    Topics().push_back(fill);
}

const Catalogue& Catalogue::All() {
    static const Catalogue catalogue = [] {
        Catalogue filled;
        for (const auto fill : Topics()) fill(filled);
        return filled;
    }();
    return catalogue;
}

void Catalogue::Add(const std::string& name, Entry entry) {
    // When the name is taken, emplace leaves the first entry as it was and reports false.
    if (!entries_.emplace(name, std::move(entry)).second)
        throw std::logic_error("two gallery entries are named " + name);
}

void Catalogue::AddModel(const std::string& name, Template build) {
    Add(name, [build = std::move(build)](Studio& studio) { return ShootModel(studio, build); });
}

void Catalogue::AddClip(const std::string& name, Template build, Strip strip) {
    Add(name, [build = std::move(build), strip](Studio& studio) { return ShootClip(studio, build, strip); });
}

void Catalogue::AddScreen(const std::string& name, std::function<void()> build) {
    Add(name, [build = std::move(build)](Studio& studio) {
        if (studio.wishes().brief) studio.PreferSize({854, 480});
        Assemble(build);
        studio.PlayFrames(studio.wishes().frames.value_or(kScreenFrames));
        return studio.Shoot();
    });
}

void Catalogue::AddPlace(const std::string& name, const std::string& scene, const Viewpoint& viewpoint) {
    Add(name, [=](Studio& studio) { return ShootScene(studio, scene, viewpoint); });
}

Bitmap ShootScene(Studio& studio, const std::string& scene, std::optional<Viewpoint> viewpoint) {
    const Wishes& wishes = studio.wishes();
    if (wishes.brief) studio.PreferSize({854, 480});
    Scenes::Load(scene);
    studio.PlayFrames(1);
    // Checked after a frame has been played, so that the load has had its chance to take effect.
    if (Scenes::CurrentName() != scene)
        throw std::runtime_error(Concat("There is no scene \"", scene, "\"."));
    studio.PlayFrames(wishes.frames.value_or(2));

    // Set after the frames, so that nothing the scene does while they play can replace the chosen
    // sky.
    if (wishes.sky) Atmosphere::Current() = AtmosphereOf(*wishes.sky);
    // A viewpoint given by the caller wins over the eye from the command line, which by itself
    // looks along kForward.
    if (wishes.eye && !viewpoint) viewpoint = {*wishes.eye, *wishes.eye + kForward};
    if (viewpoint) studio.Look(viewpoint->eye, viewpoint->target, viewpoint->fieldOfView);
    return studio.Shoot();
}

}  // namespace bw::gallery
