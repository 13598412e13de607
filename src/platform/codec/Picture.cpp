#include "platform/codec/Picture.h"

#include <algorithm>
#include <climits>
#include <mutex>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/Text.h"
#include "platform/codec/PictureHeader.h"

namespace platform::Picture {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The library would otherwise set itself up on first use, which two threads must not do at once.
void prepareLibrary() {
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

Surface checked(SDL_Surface* surface) {
    if (!surface) throw DecodeError(concat("bad picture: ", SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

void checkSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > BitmapData::MAX_SIDE) {
        throw DecodeError(concat("bad picture size ", width, 'x', height));
    }
}

size_t appendToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    ByteWriter(*static_cast<Bytes*>(stream->hidden.unknown.data1))
        .writeBytes({static_cast<const uint8_t*>(data), size * count});
    return count;
}

}  // namespace

BitmapDataPtr decode(ByteView file) {
    if (file.size() > INT_MAX) throw DecodeError("picture file is too large");
    const Header header = readHeader(file);
    checkSize(header.width, header.height);
    prepareLibrary();
    const Surface loaded =
        checked(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), true));
    const Surface argb =
        checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    checkSize(argb->w, argb->h);

    auto picture = std::make_shared<BitmapData>(argb->w, argb->h);
    const std::span<uint32_t> pixels = picture->editPixels();
    // Rows of four-byte pixels have no padding.
    const auto* source = static_cast<const uint32_t*>(argb->pixels);
    std::transform(source, source + pixels.size(), pixels.begin(), BitmapData::premultiply);
    return picture;
}

Bytes encodePng(const BitmapData& picture) {
    prepareLibrary();
    std::vector<uint32_t> argb(picture.pixels().size());
    std::ranges::transform(picture.pixels(), argb.begin(), BitmapData::unpremultiply);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), picture.width(), picture.height(), 32,
                                           picture.width() * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);

    Bytes png;
    SDL_RWops stream{};
    stream.write = appendToBytes;
    stream.hidden.unknown.data1 = &png;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, false) != 0) {
        throw std::runtime_error(concat("cannot encode a PNG: ", SDL_GetError()));
    }
    return png;
}

}  // namespace platform::Picture
