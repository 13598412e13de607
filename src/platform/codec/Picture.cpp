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
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The library would otherwise set itself up on first use, which two threads must not do at once.
void prepareLibrary() {
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG);
}

[[noreturn]] void refuse() {
    throw DecodeError(concat("bad picture: ", SDL_GetError()));
}

Surface checked(SDL_Surface* surface) {
    if (!surface) refuse();
    return {surface, SDL_FreeSurface};
}

SDL_Surface* surfaceOver(std::span<uint32_t> argb, int width, int height) {
    return SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), width, height, 32, width * 4,
                                              SDL_PIXELFORMAT_ARGB8888);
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
    // By name: the library's own choice would follow the first bytes to any decoder it has.
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())),
                        SDL_RWclose);
    const Surface loaded = checked(IMG_LoadPNG_RW(stream.get()));
    checkSize(loaded->w, loaded->h);

    // Converted straight into the picture, which stays transparent where a colour key leaves gaps.
    auto picture = std::make_shared<BitmapData>(loaded->w, loaded->h, true, 0);
    const std::span<uint32_t> pixels = picture->editPixels();
    const Surface argb = checked(surfaceOver(pixels, loaded->w, loaded->h));
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, argb.get(), nullptr) != 0) refuse();
    std::ranges::transform(pixels, pixels.begin(), BitmapData::premultiply);
    return picture;
}

Bytes encodePng(const BitmapData& picture) {
    prepareLibrary();
    std::vector<uint32_t> argb(picture.pixels().size());
    std::ranges::transform(picture.pixels(), argb.begin(), BitmapData::unpremultiply);
    const Surface surface(surfaceOver(argb, picture.width(), picture.height()), SDL_FreeSurface);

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
