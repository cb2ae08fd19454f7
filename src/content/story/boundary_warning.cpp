/*
 * Builds a warning band on the canvas, switches it off and hands it to a BoundaryCollider that it
 * adds to the player, so nothing shows until something switches the band on.
 */
#include "content/story/boundary_warning.h"

#include "content/interface/skins.h"
#include "content/story/story_widgets.h"
#include "game/level/boundary_collider.h"

namespace bw {

void AddBoundaryWarning(Object& player, Object& canvas) {
    Object& band =
        Widgets::AddImage(canvas, "BoundaryWarning", Spot::At(Anchor::kCenter, {0, 100}, {900, 56}),
                          Skin::Banner(), Theme::kBrick.WithAlpha(0.85f))
            .object();
    Localized(Widgets::AddHudLabel(band, "Text", Spot::Fill({130, 4}), "boundarywarning", 26));
    band.SetActive(false);
    player.Add<BoundaryCollider>().textObj = band;
}

}  // namespace bw
