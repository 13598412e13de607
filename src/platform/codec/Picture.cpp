/*
 * Decodes PNG files with libpng into premultiplied ARGB pixels and encodes such pixels through
 * SDL_image. Decoding checks the file's header and size first, then has libpng settle the row
 * layout, and only then allocates the pixels and reads the rows into them. libpng reports through
 * callbacks that share one Messages object, and an error jumps back into readLayout or readRows,
 * which return false so that the caller can throw normally.
 */
#include "platform/codec/Picture.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <mutex>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include "platform/base/Log.h"
#include "platform/codec/PictureHeader.h"

namespace platform::Picture {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The library would otherwise set itself up on first use, which two threads must not do at once.
void prepareLibrary() {
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG);
}

// The surface borrows the pixels instead of copying them, so they must outlive it.
SDL_Surface* surfaceOver(std::span<uint32_t> argb, int width, int height) {
    return SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), width, height, 32, width * 4,
                                              SDL_PIXELFORMAT_ARGB8888);
}

void checkSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > BitmapData::MAX_SIDE) {
        throw DecodeError(concat("bad picture size ", width, 'x', height));
    }
}

// The write callback of the stream in encodePng, which keeps the address of its output in data1.
// It returns the number of items, not bytes, as SDL expects from a write.
size_t appendToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    ByteWriter(*static_cast<Bytes*>(stream->hidden.unknown.data1))
        .writeBytes({static_cast<const uint8_t*>(data), size * count});
    return count;
}

// What the PNG library says of one file, which it would otherwise write to standard error.
struct Messages {
    std::string error;
    std::string firstWarning;
    int warnings = 0;

    // Three warnings read as the first one followed by " (and 2 more warnings)".
    std::string warningsSaid() const {
        if (warnings < 2) return firstWarning;
        return concat(firstWarning, " (and ", warnings - 1, " more warnings)");
    }
};

void keepWarning(png_structp png, png_const_charp message) {
    auto& said = *static_cast<Messages*>(png_get_error_ptr(png));
    if (said.warnings++ == 0) said.firstWarning = message;
}

// libpng requires that an error handler does not return. The message is copied before the jump, to
// where the caller can still read it.
[[noreturn]] void stopAtError(png_structp png, png_const_charp message) {
    static_cast<Messages*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

// Moves the caller's own view forward, so the file parameter of decodeQuietly shrinks as libpng
// reads.
void readFromView(png_structp png, png_bytep data, size_t size) {
    auto& rest = *static_cast<ByteView*>(png_get_io_ptr(png));
    if (size > rest.size()) png_error(png, "the file ends early");
    std::memcpy(data, rest.data(), size);
    rest = rest.subspan(size);
}

// Owns the two libpng structures for one decoding. libpng keeps the addresses of the messages and
// of the view, so both must outlive this object.
class PngReading {
public:
    PngReading(Messages& said, ByteView& file)
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &said, stopAtError, keepWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {
        if (!info) throw DecodeError("no memory to read a picture");
        png_set_read_fn(png, &file, readFromView);
    }
    // A copy would destroy the same structures a second time.
    PngReading(const PngReading&) = delete;
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }

    // Must stay declared before info, whose initialiser uses it.
    png_structp png;
    png_infop info;
};

// The library leaves these by a jump back to their start on an error, so they hold no object
// that a destructor would have to end.
bool readLayout(png_structp png, png_infop info) {
    // The first call gives 0 and goes on; after a jump from stopAtError it returns again with
    // another value.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    // Every kind of PNG becomes 8-bit ARGB, a transparent colour becoming transparent pixels.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // An ARGB word lies in memory as B, G, R, A on a little-endian machine and as A, R, G, B on a
    // big-endian one, while libpng would deliver R, G, B, A.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
    } else {
        png_set_swap_alpha(png);
    }
    png_set_interlace_handling(png);
    // Must follow all the settings above: it brings info up to date with them, and decodeQuietly
    // then checks the row size found there.
    png_read_update_info(png, info);
    return true;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    // Reads on to the end of the file, so an error after the last row also refuses the picture.
    png_read_end(png, info);
    return true;
}

[[noreturn]] void refuse(const Messages& said) {
    const std::string warned = said.warnings > 0 ? concat(", after ", said.warningsSaid()) : "";
    throw DecodeError(concat("bad picture: ", said.error, warned));
}

}  // namespace

Decoded decodeQuietly(ByteView file) {
    if (file.size() > INT_MAX) throw DecodeError("picture file is too large");
    const Header header = readHeader(file);
    checkSize(header.width, header.height);

    Messages said;
    // Declared after said, and so destroyed before it.
    PngReading reading(said, file);
    if (!readLayout(reading.png, reading.info)) refuse(said);
    const auto width = static_cast<int>(png_get_image_width(reading.png, reading.info));
    const auto height = static_cast<int>(png_get_image_height(reading.png, reading.info));
    // The pixels are allocated from libpng's own figures, so these are checked as well as those of
    // readHeader.
    checkSize(width, height);
    // The rows are laid out width * 4 bytes apart, 400 for a width of 100; a longer row would be
    // written past its place.
    if (png_get_rowbytes(reading.png, reading.info) != static_cast<size_t>(width) * 4) {
        throw DecodeError("bad picture: it does not become four bytes a pixel");
    }

    auto picture = std::make_shared<BitmapData>(width, height, true, 0);
    const std::span<uint32_t> pixels = picture->editPixels();
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (size_t y = 0; y < rows.size(); ++y) {
        rows[y] = reinterpret_cast<png_bytep>(&pixels[y * static_cast<size_t>(width)]);
    }
    if (!readRows(reading.png, reading.info, rows.data())) refuse(said);
    // PNG stores colours not multiplied by alpha, so the pixels are converted in place once all
    // rows are there.
    std::ranges::transform(pixels, pixels.begin(), BitmapData::premultiply);
    return {picture, said.warningsSaid()};
}

BitmapDataPtr reported(Decoded decoded) {
    if (!decoded.warnings.empty()) log("[Picture::decode] passed over: ", decoded.warnings);
    return std::move(decoded.picture);
}

BitmapDataPtr decode(ByteView file) {
    return reported(decodeQuietly(file));
}

Bytes encodePng(const BitmapData& picture) {
    prepareLibrary();
    // A copy, since SDL needs the colours unmultiplied and the picture itself must not change.
    std::vector<uint32_t> argb(picture.pixels().size());
    std::ranges::transform(picture.pixels(), argb.begin(), BitmapData::unpremultiply);
    const Surface surface(surfaceOver(argb, picture.width(), picture.height()), SDL_FreeSurface);

    Bytes png;
    SDL_RWops stream{};
    stream.write = appendToBytes;
    stream.hidden.unknown.data1 = &png;
    // The false leaves the stream open: it lives on the stack and has no close callback.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, false) != 0) {
        throw std::runtime_error(concat("cannot encode a PNG: ", SDL_GetError()));
    }
    return png;
}

}  // namespace platform::Picture
