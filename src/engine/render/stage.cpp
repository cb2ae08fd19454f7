/*
 * Sorts drawables into movables and statics, and at the end of a frame advances particles before
 * it compares each movable with the cameras' views. Each drawable's `slot_` is its index in its
 * list, which lets Remove work without a search. Statics get no visibility notices.
 */
#include "engine/render/stage.h"

#include "engine/render/model.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/view.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace bw {

Atmosphere& Atmosphere::Current() {
    return Use<Stage>().atmosphere;
}

void Stage::Add(Drawable& drawable) {
    std::vector<Drawable*>& list = ListOf(drawable);
    drawable.slot_ = list.size();
    list.push_back(&drawable);
}

// The last drawable fills the gap and takes over the slot, so list order is not kept: removing
// slot 1 of 4 moves slot 3 to 1. ListOf must still pick the list that Add picked.
void Stage::Remove(Drawable& drawable) {
    std::vector<Drawable*>& list = ListOf(drawable);
    list.back()->slot_ = drawable.slot_;
    list[drawable.slot_] = list.back();
    list.pop_back();
}

// The counter is shared by all stages, which keeps their revisions apart.
std::uint64_t Stage::NoteStaticChange() {
    static std::uint64_t lastRevision = 0;
    return staticRevision_ = ++lastRevision;
}

std::vector<Drawable*>& Stage::ListOf(const Drawable& drawable) {
    const bool isStatic =
        drawable.kind() == Drawable::Kind::Model && static_cast<const Model&>(drawable).isStatic();
    return isStatic ? statics_ : movables_;
}

void Stage::FinishFrame() {
    AdvanceParticles();
    SendVisibilityNotices();
}

void Stage::AdvanceParticles() {
    const float seconds = Clock::FrameTime();
    if (seconds <= 0) return;
    for (Drawable* drawable : movables_) {
        if (drawable->kind() == Drawable::Kind::Particles)
            static_cast<ParticleEmitter*>(drawable)->Advance(seconds);
    }
}

void Stage::SendVisibilityNotices() {
    std::vector<View> views;
    for (const Camera* camera : cameras) views.emplace_back(*camera);

    // A notice may switch drawables on and off, so all are tested before any is told.
    std::vector<std::pair<Drawable*, bool>> changes;
    for (Drawable* drawable : movables_) {
        const Bounds box = drawable->bounds();
        const int layer = drawable->object().layer();
        const bool seen =
            std::ranges::any_of(views, [&](const View& view) { return view.Shows(layer, box); });
        if (seen != drawable->visible()) changes.emplace_back(drawable, seen);
    }
    // `live()` is asked again here, since an earlier notice may have switched this drawable off.
    for (const auto& [drawable, seen] : changes) drawable->SetVisible(seen && drawable->live());
}

}  // namespace bw
