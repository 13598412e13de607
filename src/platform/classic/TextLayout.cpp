/*
 * Shapes a text with Pango in the constructor and keeps the result beside line boxes measured in
 * pixels. Drawing and character lookup read both, so row n of `lines_` must describe Pango's line
 * n. Font, attributes and wrap width go in before the fallback runs are placed, and lines are
 * measured only after that. Alignment is worked out here and not by Pango, so a line's x comes
 * from `lines_`. A second layout without kerning is made when a character box first needs it.
 */
#include "platform/classic/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "platform/base/Text.h"
#include "platform/classic/Canvas.h"
#include "platform/classic/EastAsianBreaks.h"
#include "platform/classic/Fonts.h"
#include "platform/classic/PixelFallback.h"

namespace classic {

using platform::Matrix;
using platform::Rect;

namespace {

constexpr double MIN_FONT_SIZE = 1;
constexpr double MAX_FONT_SIZE = 2048;
using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;
using FontDescription =
    std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

double pixels(int units) {
    return pango_units_to_double(units);
}

// fmax and fmin pass over a NaN operand, so a NaN size ends up as 1. A size of 5000 becomes 2048.
double clampedSize(const TextFormat& format) {
    return std::fmin(std::fmax(format.sizeOrDefault(), MIN_FONT_SIZE), MAX_FONT_SIZE);
}

FontDescription fontOf(const TextFormat& format) {
    FontDescription font(pango_font_description_new(), &pango_font_description_free);
    pango_font_description_set_family(font.get(), format.font.c_str());
    // An absolute size counts device units instead of points, so no screen resolution scales it:
    // 12 pixels are 12 * 1024 = 12288 Pango units.
    pango_font_description_set_absolute_size(font.get(), clampedSize(format) * PANGO_SCALE);
    if (format.bold) pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    if (format.italic) pango_font_description_set_style(font.get(), PANGO_STYLE_ITALIC);
    return font;
}

// Pango gives even an empty text one line, hence the do-while. The result is therefore never
// empty, which `front()`, `back()` and the maximum in `bounds` rely on. The x stays 0 until the
// constructor aligns the line.
std::vector<LineMetrics> measureLines(PangoLayout* layout) {
    const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> line(
        pango_layout_get_iter(layout), &pango_layout_iter_free);
    std::vector<LineMetrics> lines;
    do {
        PangoRectangle box;
        pango_layout_iter_get_line_extents(line.get(), nullptr, &box);
        lines.push_back({0, pixels(box.y), pixels(box.width), pixels(box.height),
                         pixels(pango_layout_iter_get_baseline(line.get()) - box.y)});
    } while (pango_layout_iter_next_line(line.get()));
    return lines;
}

// Whole pixels of the font keep pixel faces on their grid.
double alignedOffset(TextAlign align, double spareWidth, double pixel) {
    // A line wider than its room starts at the left whatever the alignment. Centred with 25 to
    // spare and a font pixel of 2, the offset is round(6.25) * 2 = 12.
    if (align == TextAlign::left || !(spareWidth > 0)) return 0;
    return align == TextAlign::center ? std::round(spareWidth / 2 / pixel) * pixel : spareWidth;
}

Rect clusterAt(PangoLayout* layout, int byte) {
    PangoRectangle box;
    pango_layout_index_to_pos(layout, byte, &box);
    return {pixels(box.x), pixels(box.y), pixels(box.width), pixels(box.height)};
}

bool isLowSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

}  // namespace

struct TextLayout::Shaped {
    void setAttributes(PangoLayout* target, bool kerning) const {
        const std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> list(
            pango_attr_list_new(), &pango_attr_list_unref);
        // A new attribute covers the whole text unless a span narrows it to a byte range. The list
        // takes ownership of the item, so nothing here frees it.
        const auto add = [&list](PangoAttribute* item,
                                 const EastAsianBreaks::Span* span = nullptr) {
            if (span) {
                item->start_index = static_cast<guint>(span->start);
                item->end_index = static_cast<guint>(span->end);
            }
            pango_attr_list_insert(list.get(), item);
        };
        // Without ligatures every character has a box of its own.
        add(pango_attr_font_features_new(kerning ? "liga=0,clig=0" : "liga=0,clig=0,kern=0"));
        // Otherwise Pango may draw a hyphen that is not in the text where it breaks a line inside
        // a word.
        add(pango_attr_insert_hyphens_new(false));
        add(pango_attr_letter_spacing_new(pango_units_from_double(format.letterSpacing)));
        if (format.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        fallback->addTo(list.get());
        for (const EastAsianBreaks::Span& span : unbreakable) {
            add(pango_attr_allow_breaks_new(false), &span);
        }
        pango_layout_set_attributes(target, list.get());
    }

    // Where the character ends when its kerning with the next one is left to that one.
    double rightEdge(int byte, const PangoLayoutLine& line) {
        const Rect box = clusterAt(layout.get(), byte);
        const char* text = pango_layout_get_text(layout.get());
        // The last character of a line has no neighbour to be kerned with, so its own box already
        // ends in the right place.
        if (g_utf8_next_char(text + byte) - text >= line.start_index + line.length)
            return box.right();
        if (!unkerned) {
            unkerned.reset(pango_layout_copy(layout.get()));
            setAttributes(unkerned.get(), false);
        }
        // If A is 8 wide alone but kerning pulls the V after it to x = 7, A still ends at 0 + 8 =
        // 8. The box of V then starts at 8 and takes the whole loss.
        return box.x + clusterAt(unkerned.get(), byte).width;
    }

    std::u16string units;
    TextFormat format;
    std::optional<PixelFallback> fallback;
    std::vector<EastAsianBreaks::Span> unbreakable;
    Layout layout{pango_layout_new(fontContext()), &g_object_unref};
    Layout unkerned{nullptr, &g_object_unref};
};

TextLayout::TextLayout(std::string_view text, const TextFormat& format,
                       std::optional<double> boxWidth, bool wordWrap)
    : shaped(std::make_unique<Shaped>()) {
    shaped->format = format;
    shaped->units = platform::toUtf16(text);
    // Pango gets a zero-terminated string below and would stop at an embedded zero. Swapping one
    // unit for one unit keeps the caller's indices valid.
    std::ranges::replace(shaped->units, u'\0', u'\uFFFD');

    // Made from the units and not from `text`, so that the byte offsets which `charBox` derives
    // from the units fit the text Pango holds.
    const std::string utf8 = platform::toUtf8(shaped->units);
    shaped->fallback.emplace(utf8, fontOf(format).get());
    pixel_ = PixelFallback::pixelOf(fontOf(format).get());
    shaped->unbreakable = EastAsianBreaks::unbreakable(utf8);

    PangoLayout* layout = shaped->layout.get();
    pango_layout_set_auto_dir(layout, false);
    pango_layout_set_font_description(layout, fontOf(format).get());
    pango_layout_set_text(layout, utf8.c_str(), -1);
    // `setAttributes` reads the fallback and the unbreakable spans, so both must be filled in by
    // now.
    shaped->setAttributes(layout, format.kerning);

    const double margins = format.leftMargin + format.rightMargin;
    // Without word wrap Pango gets no width and breaks only at the text's own line breaks;
    // `boxWidth` then serves alignment alone.
    if (boxWidth && wordWrap) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // Pango takes a width of -1 as no wrapping, so margins wider than the box must not push
        // the width below 0.
        pango_layout_set_width(layout, pango_units_from_double(std::fmax(*boxWidth - margins, 0)));
    }

    shaped->fallback->placeRuns(layout);
    lines_ = measureLines(layout);
    // Lines keep the height and baseline of the format's font, so that letters from the fallback
    // stand on the same baseline as the font's own; a line that holds them grows to their height.
    if (!shaped->fallback->empty()) {
        const Layout empty(pango_layout_new(fontContext()), &g_object_unref);
        pango_layout_set_font_description(empty.get(), fontOf(format).get());
        const LineMetrics own = measureLines(empty.get()).front();
        double y = 0;
        int row = 0;
        for (LineMetrics& line : lines_) {
            const PangoLayoutLine& shapedLine = *pango_layout_get_line_readonly(layout, row++);
            // Heights may change here, so each y is summed anew. With an own ascent of 11 and
            // descent of 3 against a fallback of 11.5 and 3.2, the line gets 12 + 4 = 16, and the
            // next one starts 16 lower.
            line.y = y;
            line.ascent = own.ascent;
            double descent = own.height - own.ascent;
            if (shaped->fallback->sets(shapedLine.start_index,
                                       shapedLine.start_index + shapedLine.length)) {
                // Whole, since a line is drawn from a whole pixel.
                line.ascent = std::ceil(std::fmax(line.ascent, shaped->fallback->ascent()));
                descent = std::ceil(std::fmax(descent, shaped->fallback->descent()));
            }
            line.height = line.ascent + descent;
            y += line.height;
        }
    }
    // Without a box the widest line sets the room: right-aligned lines of 80 and 50 get offsets of
    // 0 and 30.
    const double room = boxWidth ? *boxWidth - margins : bounds().width;
    for (LineMetrics& line : lines_) {
        line.x = format.leftMargin + alignedOffset(format.align, room - line.width, pixel_);
    }
}

TextLayout::~TextLayout() = default;

Rect TextLayout::bounds() const {
    // All lines share one room, so the widest has the least to spare and no other line starts
    // further left.
    const LineMetrics widest = std::ranges::max(lines_, {}, &LineMetrics::width);
    return {widest.x, 0, widest.width, lines_.back().y + lines_.back().height};
}

std::optional<Rect> TextLayout::charBox(int index) const {
    const std::u16string_view units = shaped->units;
    // A negative index turns into a huge unsigned one and fails the range check below.
    auto unit = static_cast<size_t>(index);
    if (unit >= units.size() || units[unit] == u'\n' || units[unit] == u'\r') return std::nullopt;
    // Both halves of a surrogate pair give the box of the whole character. Cutting between them
    // would also spoil the byte offset below.
    if (isLowSurrogate(units[unit])) --unit;

    PangoLayout* layout = shaped->layout.get();
    const int byte = static_cast<int>(platform::toUtf8(units.substr(0, unit)).size());
    int row = 0;
    pango_layout_index_to_line_x(layout, byte, false, &row, nullptr);
    const PangoLayoutLine& line = *pango_layout_get_line_readonly(layout, row);

    const char* text = pango_layout_get_text(layout);
    // The left edge is the right edge of the character before, so neighbouring boxes on a line
    // meet without gap or overlap. The first character of a line starts at 0, before the line's
    // own x is added.
    const double left =
        byte == line.start_index
            ? 0
            : shaped->rightEdge(static_cast<int>(g_utf8_prev_char(text + byte) - text), line);
    const LineMetrics& metrics = lines_.at(static_cast<size_t>(row));
    return Rect{metrics.x + left, metrics.y, shaped->rightEdge(byte, line) - left, metrics.height};
}

void TextLayout::draw(platform::BitmapData& target, const Matrix& transform) const {
    Canvas canvas(target, Quality::best);
    paint(canvas, transform);
}

void TextLayout::paint(Canvas& canvas, const Matrix& transform) const {
    int row = 0;
    for (const LineMetrics& line : lines_) {
        // Pango draws a line from its baseline, so the origin is moved there before the transform
        // applies. The snapping thus acts on the baseline, and on each line by itself.
        const Matrix fromBaseline =
            Matrix::translation(line.x, line.y + line.ascent).then(transform);
        cairo_t* context = canvas.begin(snappedToPixels(fromBaseline), {shaped->format.color});
        if (!context) return;
        cairo_move_to(context, 0, 0);
        pango_cairo_show_layout_line(context,
                                     pango_layout_get_line_readonly(shaped->layout.get(), row++));
        // Showing text leaves a current point behind, which must not leak into a path drawn later.
        cairo_new_path(context);
    }
}

}  // namespace classic
