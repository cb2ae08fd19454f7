/*
 * Registers a model for each gun slot and four supplies, and a sheet with the side silhouettes of
 * the guns. AddMesh wraps a mesh source in a builder, and the source is asked when the builder
 * runs.
 */
#include "content/people/person.h"
#include "content/weapons/silhouette.h"
#include "content/weapons/supply_models.h"
#include "engine/core/strings.h"
#include "engine/render/model.h"
#include "gallery/catalogue.h"

namespace bw::gallery {
namespace {

void AddMesh(Catalogue& catalogue, const std::string& name, const std::function<MeshPtr()>& mesh) {
    // Name and mesh source are copied into the builder, since the caller's temporaries are gone
    // once AddMesh returns.
    catalogue.AddModel(name, [=]() -> Object& {
        Object& object = Object::Make(name);
        object.Add<Model>(mesh());
        return object;
    });
}

Bitmap ShootSilhouettes(Studio&) {
    std::vector<Bitmap> pictures;
    for (int slot = 0; slot < kGunCount; ++slot) {
        Bitmap& picture =
            pictures.emplace_back(SideSilhouette(*ModelOf(static_cast<Gun>(slot)).mesh, 256, 96));
        // Shows coverage as grey: alpha 0 turns black, 1 white and 0.5 halfway between.
        for (Rgba8& pixel : picture.pixels) pixel = Lerp(kBlack, kWhite, pixel.ToColor().a);
    }
    return Sheet(pictures, 5);
}

const Topic kWeapons([](Catalogue& catalogue) {
    for (int slot = 0; slot < kGunCount; ++slot) {
        // Slot 7 becomes "weapon/07", which sorts before "weapon/10".
        AddMesh(catalogue, Concat("weapon/", slot < 10 ? "0" : "", slot),
                [=] { return ModelOf(static_cast<Gun>(slot)).mesh; });
    }
    catalogue.Add("weapon-pictures", ShootSilhouettes);
    AddMesh(catalogue, "supply/casing", CasingMesh);
    AddMesh(catalogue, "supply/rocket", RocketMesh);
    AddMesh(catalogue, "supply/health", HealthPickupMesh);
    AddMesh(catalogue, "supply/ammunition", AmmunitionPickupMesh);
});

}  // namespace
}  // namespace bw::gallery
