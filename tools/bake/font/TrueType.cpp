#include "bake/font/TrueType.h"

#include <algorithm>
#include <bit>

#include "bake/font/FontTable.h"
#include "platform/base/Text.h"

namespace bake {
namespace {

constexpr int PIXEL = 64;  // font units
constexpr uint32_t VERSION_1 = 0x00010000;
constexpr int PLATFORM_WINDOWS = 3;
constexpr int ENCODING_UNICODE = 1;
constexpr int LANGUAGE_ENGLISH = 0x0409;

// In font units, with y growing upward from the baseline.
struct Box {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    Box united(const Box& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom),
                std::max(right, other.right), std::max(top, other.top)};
    }
};

// One box for each run of pixels in a row. Where boxes touch, their edges cancel.
std::vector<Box> boxesOf(const platform::BitmapData& pixels, int baseline) {
    std::vector<Box> boxes;
    for (int y = 0; y < pixels.height(); ++y) {
        const int top = (baseline - y) * PIXEL;
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.getPixel32(x, y) == 0) continue;
            if (pixels.getPixel32(x - 1, y) == 0) boxes.push_back({x * PIXEL, top - PIXEL, 0, top});
            boxes.back().right = (x + 1) * PIXEL;
        }
    }
    return boxes;
}

// The three tables that hold an entry for each glyph, and the extremes that others report.
struct Outlines {
    void add(const std::vector<Box>& boxes, int advance) {
        Box box = boxes.empty() ? Box{} : boxes.front();
        for (const Box& part : boxes) box = box.united(part);
        if (!boxes.empty()) addContours(boxes, box);
        loca.longs({static_cast<uint32_t>(glyf.bytes.size())});
        hmtx.words({advance, box.left});
        bounds = bounds.united(box);
        widestAdvance = std::max(widestAdvance, advance);
        mostContours = std::max(mostContours, static_cast<int>(boxes.size()));
        ++count;
    }

    void addContours(const std::vector<Box>& boxes, const Box& box) {
        constexpr uint8_t ON_CURVE = 1;
        const int contours = static_cast<int>(boxes.size());
        glyf.words({contours, box.left, box.bottom, box.right, box.top});
        for (int i = 0; i < contours; ++i) glyf.words({4 * i + 3});
        glyf.words({0}).append(platform::Bytes(4 * boxes.size(), ON_CURVE));
        // Clockwise from the bottom left, each coordinate as a step from the point before.
        int x = 0;
        for (const Box& part : boxes) {
            glyf.words({part.left - x, 0, part.right - part.left, 0});
            x = part.right;
        }
        int y = 0;
        for (const Box& part : boxes) {
            glyf.words({part.bottom - y, PIXEL, 0, -PIXEL});
            y = part.bottom;
        }
    }

    FontTable glyf;
    FontTable loca = FontTable().longs({0});
    FontTable hmtx;
    Box bounds;
    int widestAdvance = 0;
    int mostContours = 0;
    int count = 0;
};

// Format 4, with a segment for each character and the closing segment that the format asks for.
FontTable characterMap(const FontFace& face) {
    constexpr int LAST_CODE = 0xFFFF;
    FontTable codes;
    FontTable deltas;
    int glyphIndex = 0;
    for (const auto& [letter, glyph] : face.glyphs) {
        codes.words({letter});
        deltas.words({++glyphIndex - letter});
    }
    codes.words({LAST_CODE});
    deltas.words({1});

    const int arrayBytes = static_cast<int>(codes.bytes.size());
    const int searchSteps = static_cast<int>(std::bit_width(codes.bytes.size() / 2)) - 1;
    const int searchRange = 2 << searchSteps;
    return FontTable()
        .words({0, 1, PLATFORM_WINDOWS, ENCODING_UNICODE})
        .longs({12})
        .words({4, 16 + 4 * arrayBytes, 0})  // format, length, language
        .words({arrayBytes, searchRange, searchSteps, arrayBytes - searchRange})
        .append(codes.bytes)  // segment ends
        .words({0})
        .append(codes.bytes)  // segment starts
        .append(deltas.bytes)
        .zeros(codes.bytes.size());
}

FontTable names(const FontFace& face) {
    std::string postScriptName = face.name;
    std::erase(postScriptName, ' ');
    const std::map<int, std::string> texts{
        {1, face.name}, {2, "Regular"}, {3, face.name}, {4, face.name}, {6, postScriptName}};
    const int count = static_cast<int>(texts.size());
    FontTable table;
    FontTable storage;
    table.words({0, count, 6 + 12 * count});
    for (const auto& [id, text] : texts) {
        const int offset = static_cast<int>(storage.bytes.size());
        for (const char16_t letter : platform::toUtf16(text)) storage.words({letter});
        const int length = static_cast<int>(storage.bytes.size()) - offset;
        table.words({PLATFORM_WINDOWS, ENCODING_UNICODE, LANGUAGE_ENGLISH, id, length, offset});
    }
    return table.append(storage.bytes);
}

FontTable header(const FontFace& face, const Box& bounds) {
    constexpr uint32_t MAGIC = 0x5F0F3CF5;
    return FontTable()
        .longs({VERSION_1, VERSION_1, 0, MAGIC})
        .words({0b11, face.size * PIXEL})  // baseline and left bearing at 0; units to the em
        .zeros(16)                         // no dates, so that every build is the same
        .words({bounds.left, bounds.bottom, bounds.right, bounds.top})
        .words({0, face.size, 2, 1, 0});  // style, smallest size, direction, long offsets, format
}

FontTable systemMetrics(const FontFace& face, int ascent, int descent) {
    constexpr int WEIGHT_REGULAR = 400;
    constexpr int WIDTH_NORMAL = 5;
    constexpr int STYLE_REGULAR = 0x40;
    return FontTable()
        .words({1, face.size * PIXEL / 2, WEIGHT_REGULAR, WIDTH_NORMAL, 0})
        .zeros(16)                      // subscripts and superscripts
        .words({PIXEL, ascent / 2, 0})  // strike-out thickness and height; family class
        .zeros(26)                      // classification and Unicode ranges
        .append(platform::asBytes("    "))
        .words({STYLE_REGULAR, face.glyphs.begin()->first, face.glyphs.rbegin()->first})
        .words({ascent, -descent, 0, ascent, descent})
        .longs({1, 0});  // the Latin code page
}

}  // namespace

platform::Bytes buildTrueType(const FontFace& face) {
    Outlines outlines;
    outlines.add({}, face.size * PIXEL / 2);  // glyph 0 stands for any missing character
    for (const auto& [letter, glyph] : face.glyphs) {
        outlines.add(glyph.pixels ? boxesOf(*glyph.pixels, face.baseline) : std::vector<Box>(),
                     glyph.advance * PIXEL);
    }
    const int ascent = face.baseline * PIXEL;
    const int descent = face.lineHeight * PIXEL - ascent;

    std::map<std::string, FontTable> tables{
        {"OS/2", systemMetrics(face, ascent, descent)},
        {"cmap", characterMap(face)},
        {"glyf", outlines.glyf},
        {"head", header(face, outlines.bounds)},
        {"hmtx", outlines.hmtx},
        {"loca", outlines.loca},
        {"name", names(face)},
    };
    tables["hhea"]
        .longs({VERSION_1})
        .words({ascent, -descent, 0, outlines.widestAdvance, 0, 0, outlines.bounds.right})
        .words({1, 0})  // an upright caret
        .zeros(12)
        .words({outlines.count});
    tables["maxp"]
        .longs({VERSION_1})
        .words({outlines.count, 4 * outlines.mostContours, outlines.mostContours, 0, 0, 1})
        .zeros(16);  // no hinting programs, no composite glyphs
    tables["post"]
        .longs({3 * VERSION_1, 0})  // the version without glyph names; no slant
        .words({-PIXEL, PIXEL})     // the underline
        .zeros(20);
    return assembleFont(std::move(tables));
}

}  // namespace bake
