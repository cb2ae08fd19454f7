/*
 * Fills the catalogue with a model for each scenery kind, a model for each house style from 0 to
 * 7, and six views of the street. Models are registered here as builders and not yet built.
 */
#include "content/scenery/scenery.h"

#include "engine/core/strings.h"
#include "gallery/catalogue.h"

namespace bw::gallery {
namespace {

constexpr int kHouseStyles = 8;

const Topic kScenery([](Catalogue& catalogue) {
    for (const SceneryKind& kind : SceneryKinds()) {
        // The builder holds a reference to the kind, so the list from SceneryKinds must outlive
        // it.
        catalogue.AddModel(Concat("scenery/", kind.name),
                           [&kind]() -> Object& { return BuildScenery(kind.name); });
    }
    for (int style = 0; style < kHouseStyles; ++style) {
        // The style is copied, so the builder can run after the loop has ended.
        catalogue.AddModel(Concat("house-style/", style),
                           [style]() -> Object& { return BuildScenery("house", {.variant = style}); });
    }
    catalogue.AddPlace("street/north", "Street", {{-0.6f, 1.9f, -12.5f}, {0.5f, 2.2f, 10}});
    catalogue.AddPlace("street/corner", "Street", {{-5.5f, 1.8f, -2.8f}, {9, 3, 9}});
    catalogue.AddPlace("street/ruin", "Street", {{4, 1.8f, -1}, {-10, 2.6f, 10}});
    catalogue.AddPlace("street/south", "Street", {{-2, 1.8f, 4}, {6, 2, -16}});
    catalogue.AddPlace("street/church", "Street", {{1.5f, 1.8f, 42}, {2, 8, 70}});
    catalogue.AddPlace("street/roofs", "Street", {{-24, 22, -34}, {2, 0, 12}});
});

}  // namespace
}  // namespace bw::gallery
