#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/service.h"
#include "engine/text/font_library.h"
#include "engine/ui/sprite.h"

namespace bw {

/// Glyphs and drawn sprites at their size on screen, packed into a few textures so that a whole
/// interface takes a few batches.
class Atlas final : public Service {
public:
    struct Region {
        TexturePtr texture;
        Rect uv;       ///< `min` belongs to the lower left corner.
        IVec2 size;    ///< In pixels.
        IVec2 corner;  ///< Of a glyph's lower left, from the pen.
    };

    /// Starts afresh when too much has piled up, as after many resizes. Regions last until then.
    void BeginFrame();
    /// A new scene also starts afresh once there is more than one page, so that what its interface shows
    /// shares a page, and a frame switches textures less often.
    void OnSceneCleared() override;

    Region Of(const SpritePtr& sprite, IVec2 pixels);
    const Region& Of(GlyphId glyph, float pixelsPerEm, float shift, float spread);
    /// Plain white, on the page of `neighbour` when that is one.
    Region White(const TexturePtr& neighbour);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;
    };

    void Clear();
    Region Add(const Bitmap& bitmap);
    Page& AddPage();
    static std::optional<IVec2> Reserve(Page& page, IVec2 size);

    std::vector<Page> pages_;
    std::map<std::tuple<SpritePtr, int, int>, Region> sprites_;
    std::map<std::tuple<GlyphId, float, float, float>, Region> glyphs_;
};

}  // namespace bw
