/*
 * Packs drawn sprites and glyph pictures into square texture pages and hands out the regions they
 * take up. Both lookups try a map first, and on a miss pass a bitmap on to be packed into the
 * first page with room, or into a new one. Mapped regions point into the pages, so pages and maps
 * are cleared together.
 */
#include "engine/ui/detail/atlas.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 16;
/// Each picture has a rim of one pixel that repeats its edge, so that filtering reads no neighbour.
constexpr int kRims = 2;
// The largest picture just fits a fresh page: 1008 and its rim make 1010, rounded up to a shelf of
// 1016, and the white square's shelf takes the other 8.
constexpr int kLargestPicture = kPageSize - 16;
constexpr int kShelfStep = 8;
/// Each page begins with a white square.
constexpr int kWhiteSize = 4;

Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap result(bitmap.width + kRims, bitmap.height + kRims);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            result.at(x, y) =
                bitmap.at(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return result;
}

}  // namespace

void Atlas::BeginFrame() {
    // The limit is checked only here, so a frame may run past 16 pages while it draws.
    if (pages_.size() > kMostPages) Clear();
}

void Atlas::OnSceneCleared() {
    if (pages_.size() > 1) Clear();
}

void Atlas::Clear() {
    pages_.clear();
    sprites_.clear();
    glyphs_.clear();
}

Atlas::Region Atlas::Of(const SpritePtr& sprite, IVec2 pixels) {
    // A sprite that is not drawn skips the atlas and shows its whole texture. Its v runs from 1 to
    // 0 because `min` is the lower left corner.
    if (!sprite->draw) return {sprite->texture, {{0, 1}, {1, 0}}, pixels};
    pixels = glm::clamp(pixels, 1, kLargestPicture);
    const auto [entry, added] = sprites_.try_emplace({sprite, pixels.x, pixels.y});
    if (added) entry->second = Add(sprite->draw(pixels));
    return entry->second;
}

const Atlas::Region& Atlas::Of(GlyphId glyph, float pixelsPerEm, float shift, float spread) {
    const auto [entry, added] = glyphs_.try_emplace({glyph, pixelsPerEm, shift, spread});
    if (added) {
        const GlyphPicture picture = FontLibrary::Shared().Rasterize(glyph, pixelsPerEm, shift, spread);
        // A glyph without pixels, such as a space, keeps an empty region in the map, so it is not
        // rasterized again.
        if (!picture.bitmap.pixels.empty()) {
            // A clear margin keeps the edges of turned or scaled text smooth.
            Bitmap padded(picture.bitmap.width + 2, picture.bitmap.height + 2, kWhite.WithAlpha(0));
            padded.Paste(picture.bitmap, 1, 1);
            entry->second = Add(padded);
            entry->second.corner = picture.corner - 1;
        }
    }
    return entry->second;
}

Atlas::Region Atlas::White(const TexturePtr& neighbour) {
    if (pages_.empty()) AddPage();
    const bool isPage =
        std::ranges::any_of(pages_, [&](const Page& page) { return page.texture == neighbour; });
    // The middle of the square lies two pixels from its edges, so filtering reads only white.
    const Vec2 middle{kWhiteSize * 0.5f / kPageSize};
    return {isPage ? neighbour : pages_.front().texture, {middle, middle}};
}

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
    const IVec2 size{bitmap.width, bitmap.height};
    if (bitmap.pixels.empty() || std::max(size.x, size.y) > kLargestPicture) return {};
    // The size check above ensures that a new page has room, so the loop ends there at the latest.
    for (size_t index = 0;; ++index) {
        Page& page = index < pages_.size() ? pages_[index] : AddPage();
        const std::optional<IVec2> place = Reserve(page, size + kRims);
        if (!place) continue;
        page.texture->bitmap.Paste(WithRim(bitmap), place->x, place->y);
        ++page.texture->revision;
        // The 1 steps over the rim.
        const Vec2 topLeft = Vec2(*place + 1) / float{kPageSize};
        const Vec2 bottomRight = Vec2(*place + 1 + size) / float{kPageSize};
        return {page.texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, size};
    }
}

Atlas::Page& Atlas::AddPage() {
    auto texture = std::make_shared<Texture>(
        Texture{.bitmap = Bitmap(kPageSize, kPageSize), .repeats = false, .mipmaps = false});
    texture->bitmap.Paste(Bitmap(kWhiteSize, kWhiteSize, kWhite), 0, 0);
    return pages_.emplace_back(Page{std::move(texture), {{0, kShelfStep, kWhiteSize}}});
}

std::optional<IVec2> Atlas::Reserve(Page& page, IVec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : page.shelves) {
        // A shelf may be up to half as tall again as needed: a height of 24 takes a shelf of 32
        // but not one of 40.
        if (shelf.height < height || shelf.height > height * 3 / 2 || shelf.used + size.x > kPageSize)
            continue;
        shelf.used += size.x;
        return IVec2{shelf.used - size.x, shelf.top};
    }
    const int top = page.shelves.back().top + page.shelves.back().height;
    if (top + height > kPageSize) return std::nullopt;
    page.shelves.push_back({top, height, size.x});
    return IVec2{0, top};
}

}  // namespace bw
