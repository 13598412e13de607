#pragma once

#include <string_view>
#include <vector>

#include "platform/classic/EastAsianBreaks.h"

struct _PangoAttrList;
struct _PangoFontDescription;
struct _PangoLayout;

namespace classic {

// Letters that a font lacks, Korean and Japanese above all, set in a pixel face. Beside one of the
// game's own faces, each pixel of the fallback is one pixel of that face; beside any other font it
// is drawn at the whole multiple of its em nearest to the font's size. Its letters stand lower than
// the font's, by the depth of the font's descenders in whole pixels of the fallback.
class PixelFallback {
public:
    // `font` is the face and size that the text is set in.
    PixelFallback(std::string_view text, const _PangoFontDescription* font);

    // How large one pixel of the font is, in pixels of the text: a pixel of one of the game's
    // faces, and 1 for any other font.
    static double pixelOf(const _PangoFontDescription* font);

    bool empty() const { return spans.empty(); }
    // Whether the fallback sets any of the text's bytes from `start` up to `end`.
    bool sets(int start, int end) const;
    // How far a line that holds fallback letters reaches above and below its baseline, in the
    // text's pixels: their em, and one of their pixels above it, which keeps stacked lines apart.
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }

    // Sets the runs of the text that the font lacks in the fallback.
    void addTo(_PangoAttrList* attributes) const;
    // Once the text is laid out with those runs: stands every run of the layout on its line's
    // baseline, the fallback's that much lower.
    void placeRuns(_PangoLayout* layout) const;

private:
    std::vector<EastAsianBreaks::Span> spans;
    // In Pango's units.
    int size = 0;
    int rise = 0;
    double ascent_ = 0;
    double descent_ = 0;
};

}  // namespace classic
