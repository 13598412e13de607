// The developer's views of GpuBitmapFontGenerator.
#include <algorithm>

#include "platform/classic/Shape.h"
#include "platform/classic/TextField.h"
#include "zel/SystemInfo.h"
#include "zel/displays/BitmapUtil.h"
#include "zel/gpu/display/util/GpuBitmapFontGenerator.h"

namespace zel {

using classic::Sprite;
using classic::SpritePtr;
using platform::Rect;

namespace {

constexpr uint32_t FIELD_BORDER_COLOR = 0xFF0000;
constexpr uint32_t BASELINE_COLOR = 0x00FF00;
constexpr uint32_t CHAR_BOX_COLOR = 0x0000BB;
constexpr uint32_t GLYPH_RECT_COLOR = 0x00FF00;

// Each pen draws on a new shape, above what the view already holds, so one line style does not
// affect another. The shape belongs to the view, so the reference must not outlive it.
classic::Graphics& addPen(Sprite& view, uint32_t rgb) {
    return view.emplaceChild<classic::Shape>()->graphics.lineStyle(1, rgb);
}

void outline(classic::Graphics& pen, const Rect& rect) {
    pen.drawRect(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

SpritePtr GpuBitmapFontGenerator::debugDrawTextFieldLineMetrics(Sprite& stage,
                                                                const TextFormat& format,
                                                                std::string_view text) {
    SpritePtr view = stage.emplaceChild<Sprite>();
    const auto field = view->emplaceChild<classic::TextField>();
    field->setTextFormat(format);
    field->setAutoSize(true);
    field->setBorder(true);
    field->setBorderColor(FIELD_BORDER_COLOR);
    field->setText(text);

    // The green line lies at the first line's ascent, measured from the top of the field.
    const double ascent = field->getLineMetrics(0).ascent;
    addPen(*view, BASELINE_COLOR).moveTo(0, ascent).lineTo(field->width(), ascent);
    classic::Graphics& pen = addPen(*view, CHAR_BOX_COLOR);
    // Characters are indexed by UTF-16 unit, not by byte: "é" takes two bytes in UTF-8 but has one
    // index.
    const int length = static_cast<int>(platform::toUtf16(text).size());
    for (int index = 0; index < length; ++index) {
        if (const auto box = field->getCharBoundaries(index)) outline(pen, *box);
    }
    return view;
}

SpritePtr GpuBitmapFontGenerator::debugDrawResource(Sprite& stage,
                                                    const GpuBitmapFontResource& resource,
                                                    double pad, bool applyOffsetX,
                                                    bool applyOffsetY, bool applyXAdvance) {
    const double screenWidth = SystemInfo::getScreenSize().x;
    int tallest = 0;
    // The tallest picture sets the step between rows, so that no row runs into the next while
    // offsets are off.
    for (const auto& glyph : resource.bds) tallest = std::max(tallest, glyph ? glyph->height() : 0);

    SpritePtr view = stage.emplaceChild<Sprite>();
    platform::Point pen{pad, pad};
    for (size_t i = 0; i < resource.bds.size(); ++i) {
        const platform::BitmapDataPtr& glyph = resource.bds[i];
        const int width = glyph ? glyph->width() : 0;
        // Starts a new row when the glyph and its right margin do not fit: on a screen 800 wide
        // with a pad of 10, a glyph 40 wide at 760 would need 810.
        if (pen.x + width + pad > screenWidth) pen = {pad, pen.y + tallest + pad};
        if (glyph) {
            view->addChild(BitmapUtil::createBitmap(
                glyph, pen.x + (applyOffsetX ? resource.offsets.at(i).x : 0),
                pen.y + (applyOffsetY ? resource.offsets.at(i).y : 0)));
        }
        // Without advances, a glyph 12 wide and a pad of 10 move the pen by 22, and a blank glyph
        // moves it by the pad alone. With them the pad is left out, so the glyphs stand as close
        // as in a text.
        pen.x += applyXAdvance ? resource.xAdvances.at(i) : width + pad;
    }
    return view;
}

SpritePtr GpuBitmapFontGenerator::debugDrawAsset(Sprite& stage, const GpuBitmapFontAsset& asset) {
    SpritePtr view = stage.emplaceChild<Sprite>();
    view->emplaceChild<classic::Bitmap>(asset.bd);
    classic::Graphics& pen = addPen(*view, GLYPH_RECT_COLOR);
    // The rectangle of a blank glyph is all zero, so its outline collapses into the page's corner.
    for (const Rect& rect : asset.rects) outline(pen, rect);
    return view;
}

}  // namespace zel
