#include "platform/classic/PixelFallback.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/classic/Fonts.h"

namespace classic {
namespace {

constexpr int EM_PIXELS = 16;
constexpr const char* DESCENDERS = "gjpqy";
// The bake draws the game's faces with this many font units to a pixel.
constexpr unsigned OWN_FACE_PIXEL_UNITS = 64;

double pixels(int units) {
    return pango_units_to_double(units);
}

using Font = std::unique_ptr<PangoFont, decltype(&g_object_unref)>;
using FontDescription =
    std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

// How many Pango units one pixel of the font is, or none for a font that is not one of ours.
std::optional<double> unitsPerPixel(PangoFont* font, const PangoFontDescription* described) {
    FcChar8* file = nullptr;
    FcPattern* pattern =
        PANGO_IS_FC_FONT(font) ? pango_fc_font_get_pattern(PANGO_FC_FONT(font)) : nullptr;
    if (!pattern || FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch ||
        !isOwnFontFile(reinterpret_cast<const char*>(file))) {
        return std::nullopt;
    }
    const unsigned unitsPerEm = hb_face_get_upem(hb_font_get_face(pango_font_get_hb_font(font)));
    if (unitsPerEm == 0) return std::nullopt;
    return static_cast<double>(pango_font_description_get_size(described)) * OWN_FACE_PIXEL_UNITS /
           unitsPerEm;
}

// From the baseline down, in Pango's units.
struct Band {
    int top = 0;
    int bottom = 0;
};

Band emOf(const PangoFontDescription* font) {
    const std::unique_ptr<PangoFontMetrics, decltype(&pango_font_metrics_unref)> metrics(
        pango_context_get_metrics(fontContext(), font, nullptr), &pango_font_metrics_unref);
    return {-pango_font_metrics_get_ascent(metrics.get()),
            pango_font_metrics_get_descent(metrics.get())};
}

// How far the font's Latin letters reach below the baseline, in Pango's units.
int descenderDepthOf(const PangoFontDescription* font) {
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(
        pango_layout_new(fontContext()), &g_object_unref);
    pango_layout_set_font_description(layout.get(), font);
    pango_layout_set_text(layout.get(), DESCENDERS, -1);
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    return ink.y + ink.height - pango_layout_get_baseline(layout.get());
}

void complainOfMissingFace() {
    struct Complaint {
        Complaint() {
            platform::logError("[PixelFallback] the application folder lacks fonts/",
                               FALLBACK_FACE_FILE, ": letters that the game's faces lack are ",
                               "drawn in whatever face the system has");
        }
    };
    platform::runScoped<Complaint>();
}

}  // namespace

PixelFallback::PixelFallback(std::string_view text, const PangoFontDescription* font) {
    const Font loaded(pango_context_load_font(fontContext(), font), &g_object_unref);
    if (!loaded) return;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar c = g_utf8_get_char(at);
        const int start = static_cast<int>(at - text.data());
        const int end = static_cast<int>(g_utf8_next_char(at) - text.data());
        const bool follows = !spans.empty() && spans.back().end == start;
        // A mark goes with the letter that it sits on, in that letter's face.
        if (g_unichar_ismark(c)) {
            if (follows) spans.back().end = end;
            continue;
        }
        if (c == '\n' || c == '\r' || pango_font_has_char(loaded.get(), c)) continue;
        if (follows) {
            spans.back().end = end;
        } else {
            spans.push_back({start, end});
        }
    }
    if (spans.empty()) return;

    const double fontSize = pango_font_description_get_size(font);
    const std::optional<double> pixel = unitsPerPixel(loaded.get(), font);
    const double scale =
        std::fmax(1, std::round(pixel.value_or(fontSize / EM_PIXELS) / PANGO_SCALE));
    size = static_cast<int>(EM_PIXELS * scale * PANGO_SCALE);

    const FontDescription fallback(pango_font_description_new(), &pango_font_description_free);
    pango_font_description_set_family(fallback.get(), FALLBACK_FAMILY);
    pango_font_description_set_absolute_size(fallback.get(), size);
    if (!hasFallbackFace()) complainOfMissingFace();

    // Korean and Japanese letters are taller than Latin ones and have no descenders. Lowered by the
    // depth of the font's descenders, kana and Hangul reach no higher than the accented capitals of
    // the bold face, and stand at one height in each of the game's faces, which share that depth.
    const Band em = emOf(fallback.get());
    const int step = static_cast<int>(scale * PANGO_SCALE);
    const double down = std::floor(static_cast<double>(descenderDepthOf(font)) / step + 0.5);
    rise = static_cast<int>(-down * step);
    ascent_ = pixels(-em.top + rise + step);
    descent_ = pixels(em.bottom - rise);
}

double PixelFallback::pixelOf(const PangoFontDescription* font) {
    const Font loaded(pango_context_load_font(fontContext(), font), &g_object_unref);
    const std::optional<double> units = loaded ? unitsPerPixel(loaded.get(), font) : std::nullopt;
    return units ? *units / PANGO_SCALE : 1;
}

bool PixelFallback::sets(int start, int end) const {
    return std::ranges::any_of(spans, [&](const EastAsianBreaks::Span& span) {
        return span.start < end && start < span.end;
    });
}

void PixelFallback::addTo(PangoAttrList* attributes) const {
    for (const EastAsianBreaks::Span& span : spans) {
        // The face has one weight and no slant: made-up ones would smear its pixels.
        for (PangoAttribute* item :
             {pango_attr_family_new(FALLBACK_FAMILY), pango_attr_size_new_absolute(size),
              pango_attr_weight_new(PANGO_WEIGHT_NORMAL),
              pango_attr_style_new(PANGO_STYLE_NORMAL)}) {
            item->start_index = static_cast<guint>(span.start);
            item->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(attributes, item);
        }
    }
}

// Pango lines up the baselines of neighbouring runs of different scripts by tables of their fonts,
// by fractions of a pixel that add up along a line: a line would stand off its pixel grid by what
// came before it.
void PixelFallback::placeRuns(PangoLayout* layout) const {
    for (GSList* line = pango_layout_get_lines(layout); line; line = line->next) {
        for (GSList* runs = static_cast<PangoLayoutLine*>(line->data)->runs; runs;
             runs = runs->next) {
            auto* run = static_cast<PangoGlyphItem*>(runs->data);
            run->y_offset =
                sets(run->item->offset, run->item->offset + run->item->length) ? rise : 0;
        }
    }
}

}  // namespace classic
