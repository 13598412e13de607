#pragma once

#include <string_view>

#include "zel/gpu/display/GpuNumericTile.h"

namespace flitwen {

// A price, a reward or a balance in the game's digit glyphs, at the size that they were drawn for.
class AmountTile : public zel::GpuNumericTile {
public:
    static constexpr double USUAL_GAP = 2;  // art pixels

    // Starts on the large digit sheet.
    explicit AmountTile(std::string_view nodeName);

    // "@" is the coin and "*" the double coin. Each glyph is centred in the box's height.
    void draw(std::string_view amount, const platform::Rect& box, int hAlign,
              double gap = USUAL_GAP);
    void drawCoins(int coins, const platform::Rect& box, int hAlign, double gap = USUAL_GAP);
    void useSheet(const zel::GpuNumericTileSource& sheet);
};

}  // namespace flitwen
