/*
 * Builds a centred strip of text as wide as the viewport, and hides it when touched.
 */
#include "app/SaveErrorBanner.h"

#include "app/G.h"
#include "zel/gpu/TouchPhaseSignal.h"

namespace flitwen {
namespace {

// Shares of the viewport's height.
constexpr double BANNER_HEIGHT = 0.1;
// A viewport 1000 high gives a strip of 100 and a font size of 30.
constexpr double FONT_SIZE = 0.03;

constexpr uint32_t TEXT_RGB = 0xFFFFFF;
// Unlike the text colour this carries alpha, in the last byte: FF is opaque.
constexpr uint32_t BACKGROUND_RGBA = 0xCC0000FF;

}  // namespace

SaveErrorBanner::SaveErrorBanner(const G& g)
    : TextField(g.VIEWPORT_WIDTH, BANNER_HEIGHT * g.VIEWPORT_HEIGHT, g.lclz("SaveError"), G::FONT,
                FONT_SIZE * g.VIEWPORT_HEIGHT, TEXT_RGB) {
    setName("saveError");
    setBackgroundColor(BACKGROUND_RGBA);
    setHAlign(gpu::HAlign::center);
    setVAlign(gpu::VAlign::center);
    zel::TouchPhaseSignal::i(*this).onBegan().add({this, &SaveErrorBanner::saveError_onMouseDown});
}

void SaveErrorBanner::saveError_onMouseDown(gpu::TouchEvent& event) {
    // Keeps the touch that dismisses the strip from going on to further listeners.
    event.stopImmediatePropagation();
    setVisible(false);
}

}  // namespace flitwen
