/*
 * Turns the batches of painted scenes into a flight folder. A call of clear opens a frame and draw
 * adds quads to the latest one, so clear has to come first. On the way, draw copies each new
 * picture into the atlas and rewrites the texture coordinates as atlas pixels; save crops the
 * atlas and divides them by its final size. Clipping, special materials and an overfull atlas
 * throw.
 */
#include "game/Recorder.h"

#include <bit>
#include <ranges>
#include <span>
#include <stdexcept>

#include <SDL.h>

#include "platform/codec/Picture.h"
#include "platform/gpu/TexturePage.h"
#include "platform/host/Files.h"

namespace bench {
namespace {

using platform::Point;
using platform::Rect;

// The vertices are saved as raw bytes and read back as SDL_Vertex. This checks their size; the
// order of the fields has to agree too.
static_assert(sizeof(gpu::Batch::Vertex) == sizeof(SDL_Vertex));

constexpr double GAP = 2;

template <class T>
platform::ByteView bytesOf(const T* items, size_t count) {
    return {reinterpret_cast<const uint8_t*>(items), count * sizeof(T)};
}

void refuse(bool condition, const char* what) {
    if (condition) throw std::runtime_error(std::string("the bare loop cannot show ") + what);
}

}  // namespace

void Recorder::clear(uint32_t rgb) {
    frames.push_back({rgb, {}});
}

void Recorder::setClip(const std::optional<Rect>& pixels) {
    refuse(pixels.has_value(), "a clipped scene");
}

void Recorder::draw(const gpu::Batch& batch) {
    // Compared with a material that has this page and is otherwise at its defaults, so any other
    // setting is refused.
    refuse(!batch.material.page || batch.material != gpu::Batch::Material{batch.material.page},
           "plain colours, smoothing or blend modes");
    const platform::BitmapData& page = batch.material.page->pixels();
    const auto texelOf = [&](const gpu::Batch::Vertex& vertex) {
        return Point{platform::roundHalfUp(vertex.u * page.width()),
                     platform::roundHalfUp(vertex.v * page.height())};
    };
    for (gpu::Batch::Corners quad : std::span(batch.quads.data(), size_t(batch.count))) {
        const Point first = texelOf(quad[0]);
        const Point last = texelOf(quad[2]);
        const Point place = placeOf(page, {first.x, first.y, last.x - first.x, last.y - first.y});
        for (gpu::Batch::Vertex& vertex : quad) {
            const Point texel = texelOf(vertex);
            // Moves the corner along with its region: texel 120 of a region that starts at 100 and
            // is placed at 34 becomes 54.
            vertex.u = static_cast<float>(texel.x - first.x + place.x);
            vertex.v = static_cast<float>(texel.y - first.y + place.y);
        }
        frames.back().quads.push_back(quad);
    }
}

Point Recorder::placeOf(const platform::BitmapData& page, const Rect& region) {
    // The key is the page's address and the region's top left corner. The size is not part of it,
    // so regions with the same corner share one place.
    const auto [entry, isNew] = places.try_emplace({&page, region.x, region.y});
    Point& place = entry->second;
    if (!isNew) return place;

    // The shelf's width is the next free column. At 400, a region 150 wide would end at 550, past
    // 512, so it opens a new row below the tallest picture of this one.
    if (shelf.width + region.width > ATLAS_WIDTH) shelf = {0, shelf.bottom() + GAP, 0, 0};
    place = {shelf.width, shelf.y};
    refuse(region.width > ATLAS_WIDTH || place.y + region.height > MAX_ATLAS_HEIGHT,
           "so many pictures");
    shelf.width += region.width + GAP;
    shelf.height = std::max(shelf.height, region.height);
    atlas.copyPixels(page, region, place);
    return place;
}

void Recorder::save(const std::string& folder) const {
    // As small as can be, for the bare loop decodes it before its first picture; but with sides
    // that are powers of two, like the game's atlases, for a driver may sample those faster.
    const auto height = std::bit_ceil(static_cast<unsigned>(shelf.bottom()));
    // A bottom at 300 gives 512 rows, and an atlas without pictures a single one.
    platform::BitmapData used(ATLAS_WIDTH, static_cast<int>(height), true, 0);
    used.copyPixels(atlas, used.rect(), {});
    platform::Files::write(folder + ATLAS_FILE, platform::Picture::encodePng(used));

    platform::FileWriter file(folder + FRAMES_FILE);
    // Works on a copy, so that the recorded frames keep their coordinates in pixels.
    for (Frame frame : frames) {
        for (gpu::Batch::Vertex& vertex : std::views::join(frame.quads)) {
            vertex.u /= static_cast<float>(used.width());
            vertex.v /= static_cast<float>(used.height());
        }
        const FrameHeader header{frame.backgroundRgb, static_cast<uint32_t>(frame.quads.size())};
        file.append(bytesOf(&header, 1));
        file.append(bytesOf(frame.quads.data(), frame.quads.size()));
    }
}

}  // namespace bench
