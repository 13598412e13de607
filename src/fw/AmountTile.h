#pragma once

#include <string_view>

#include "zel/gpu/display/GpuNumericTile.h"

namespace flitwen {

// A score, a price or a balance in the game's digit glyphs, at the size that they were drawn for.
class AmountTile : public zel::GpuNumericTile {
public:
    static constexpr double USUAL_GAP = 2;  // art pixels
    static constexpr int USUAL_GLYPHS = 5;

    // Starts on the large digit sheet, with that many images made ahead.
    explicit AmountTile(std::string_view nodeName, int glyphs = USUAL_GLYPHS);

    // Digits alone, along the top of the box.
    void drawNumber(int number, const platform::Rect& box, int hAlign);
    // "@" is the coin and "*" the double coin. Each glyph is centred in the box's height.
    void draw(std::string_view amount, const platform::Rect& box, int hAlign,
              double gap = USUAL_GAP);
    void drawCoins(int coins, const platform::Rect& box, int hAlign, double gap = USUAL_GAP);
    void useSheet(const zel::GpuNumericTileSource& sheet);
};

}  // namespace flitwen
