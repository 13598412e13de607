#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/classic/EastAsianBreaks.h"

struct _PangoAttrList;
struct _PangoFontDescription;

namespace classic {

// Letters that a font lacks, Korean and Japanese above all, set in a pixel face. Beside one of the
// game's own faces, each pixel of the fallback is one pixel of that face; beside any other font it
// is drawn at the whole multiple of its em nearest to the font's size.
class PixelFallback {
public:
    // `font` is the face and size that the text is set in.
    PixelFallback(std::string_view text, const _PangoFontDescription* font);

    bool empty() const { return spans.empty(); }
    // Sets the runs of the text that the font lacks in the fallback.
    void addTo(_PangoAttrList* attributes) const;

private:
    std::vector<EastAsianBreaks::Span> spans;
    // In Pango's units.
    int size = 0;
    int rise = 0;
};

}  // namespace classic
