#include "platform/classic/PixelFallback.h"

#include <cmath>
#include <memory>

#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/classic/Fonts.h"

namespace classic {
namespace {

constexpr int EM_PIXELS = 16;
// The bake draws the game's faces with this many font units to a pixel.
constexpr unsigned OWN_FACE_PIXEL_UNITS = 64;

using Font = std::unique_ptr<PangoFont, decltype(&g_object_unref)>;
using FontDescription =
    std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

// How many Pango units one pixel of the font is, or none for a font that is not one of ours.
std::optional<double> pixelOf(PangoFont* font, const PangoFontDescription* described) {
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

int ascentOf(const PangoFontDescription* font) {
    const std::unique_ptr<PangoFontMetrics, decltype(&pango_font_metrics_unref)> metrics(
        pango_context_get_metrics(fontContext(), font, nullptr), &pango_font_metrics_unref);
    return pango_font_metrics_get_ascent(metrics.get());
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
    const std::optional<double> pixel = pixelOf(loaded.get(), font);
    const double scale =
        std::fmax(1, std::round(pixel.value_or(fontSize / EM_PIXELS) / PANGO_SCALE));
    size = static_cast<int>(EM_PIXELS * scale * PANGO_SCALE);

    // Where its letters would reach above the font's line, they stand one of their pixels lower:
    // beside the game's faces that keeps them within the line, which is as high as the font's, and
    // a text field clips to it.
    const FontDescription fallback(pango_font_description_new(), &pango_font_description_free);
    pango_font_description_set_family(fallback.get(), FALLBACK_FAMILY);
    pango_font_description_set_absolute_size(fallback.get(), size);
    if (!hasFallbackFace()) complainOfMissingFace();
    const int above = ascentOf(fallback.get()) - ascentOf(font);
    const int step = static_cast<int>(scale * PANGO_SCALE);
    rise = above > 0 ? -step : 0;
}

void PixelFallback::addTo(PangoAttrList* attributes) const {
    for (const EastAsianBreaks::Span& span : spans) {
        // The face has one weight and no slant: made-up ones would smear its pixels.
        for (PangoAttribute* item :
             {pango_attr_family_new(FALLBACK_FAMILY), pango_attr_size_new_absolute(size),
              pango_attr_rise_new(rise), pango_attr_weight_new(PANGO_WEIGHT_NORMAL),
              pango_attr_style_new(PANGO_STYLE_NORMAL)}) {
            item->start_index = static_cast<guint>(span.start);
            item->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(attributes, item);
        }
    }
}

}  // namespace classic
