#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zel/gpu/display/GpuGameImage.h"
#include "zel/gpu/display/GpuGameSprite.h"
#include "zel/gpu/display/GpuNumericTileSource.h"

namespace zel {

// A number or a short text as a row of images, one to a character. Render it, then lay it out.
// Images are reused, so neither step allocates once the tile has enough of them.
class GpuNumericTile : public GpuGameSprite {
public:
    static constexpr int VALIGN_TOP = 0;
    static constexpr int VALIGN_CENTER = 1;
    static constexpr int VALIGN_BOTTOM = 2;
    static constexpr int HALIGN_LEFT = 0;
    static constexpr int HALIGN_CENTER = 1;
    static constexpr int HALIGN_RIGHT = 2;

    // The glyph of a character that is not a digit: {'@', 10}.
    struct Special {
        char16_t code;
        int glyphIndex;
    };
    using Specials = std::span<const Special>;

    // All tiles share the texts of the numbers from 0 to len - 1.
    static void initStrCache(int len);
    static const gpu::TexturePtr& getEmtpyTexture();

    // The length counts only when there is no shared cache yet.
    explicit GpuNumericTile(int int2strCacheLen = 0);

    // The source must outlive the tile. Calling it again switches sources from the next render on.
    GpuNumericTile& init(const GpuNumericTileSource& inSource, gpu::Smoothing smoothing,
                         int precacheDigits = 0);

    // A character without a glyph is left out. Of two specials for one character, the later holds.
    void renderInt(int num);
    void renderIntStr(std::string_view str, Specials specialCharCodeToBmpIndex = {});
    // The characters that are shown.
    std::string text() const;

    // These lay the row out in a box of the tile's coordinates. `vAlign` places the row by its
    // first glyph; a `vAlignPerChar` other than the top places each glyph by itself instead.
    void positionAlignUnscaled(double x1, double y1, double w, double h, int vAlign, int hAlign,
                               double marginX, int vAlignPerChar = VALIGN_TOP, double factor = 1);
    // At the largest scale that fits the box, margins included.
    void positionAlignScaled(double x1, double y1, double w, double h, int vAlign, int hAlign,
                             double marginX, int vAlignPerChar = VALIGN_TOP);
    // Every glyph as high as the box, so the vertical alignments make no difference.
    void positionAlignScaledForceHeight(double x1, double y1, double w, double h, int vAlign,
                                        int hAlign, double marginX, int vAlignPerChar = VALIGN_TOP);
    void positionOffsetX(double offsetX);
    // As last laid out.
    double getWidth() const;
    // Of the row alone; the spare images do not count.
    platform::Rect contentBounds(const platform::Matrix& transform) const override;

    const GpuNumericTileSource* source = nullptr;
    gpu::Smoothing textureSmoothing = gpu::Smoothing::bilinear;
    // The row, then the hidden images that longer texts left behind.
    std::vector<std::shared_ptr<GpuGameImage>> bmps;

private:
    void addImage();
    void renderCharacter(char16_t code, Specials specials);
    std::span<const std::shared_ptr<GpuGameImage>> row() const;
    void lineUp(const platform::Rect& box, int hAlign, double gap);

    std::u16string shown;
};

}  // namespace zel
