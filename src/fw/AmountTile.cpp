/*
 * Draws amounts by rendering the glyphs and then aligning them in a box, with the art scale taken
 * from G at each call. The constructor reads the digit sheet and smoothing from G, so those must
 * be set up first.
 */
#include "fw/AmountTile.h"

#include "app/G.h"
#include "platform/base/Text.h"

namespace flitwen {

AmountTile::AmountTile(std::string_view nodeName, int glyphs) {
    setName(nodeName);
    init(*G::i().numbersTileSourceGpu, G::i().DEFAULT_SMOOTHING, glyphs);
}

void AmountTile::drawNumber(int number, const platform::Rect& box, int hAlign) {
    const double scale = G::i().SCALE;
    renderInt(number);
    // The gap is in art pixels, so it is multiplied into viewport units: 2 becomes 8 at a scale of
    // 4.
    positionAlignUnscaled(box.x, box.y, box.width, box.height, VALIGN_TOP, hAlign,
                          USUAL_GAP * scale, VALIGN_TOP, scale);
}

void AmountTile::draw(std::string_view amount, const platform::Rect& box, int hAlign, double gap) {
    const double scale = G::i().SCALE;
    renderIntStr(amount, G::numbersTileSourceSpecialsGpu);
    positionAlignUnscaled(box.x, box.y, box.width, box.height, VALIGN_CENTER, hAlign, gap * scale,
                          VALIGN_CENTER, scale);
}

void AmountTile::drawCoins(int coins, const platform::Rect& box, int hAlign, double gap) {
    draw(platform::concat('@', coins), box, hAlign, gap);
}

void AmountTile::useSheet(const zel::GpuNumericTileSource& sheet) {
    // Sheets are compared by address, which makes a repeated call with the current one free.
    if (source != &sheet) init(sheet, G::i().DEFAULT_SMOOTHING, USUAL_GLYPHS);
}

}  // namespace flitwen
