/*
 * Takes the popup's own alpha as its state: only at exactly 1, with no fade under way, does a
 * touch lead to `hide`.
 */
#include "fw/popups/TapAwayPopup.h"

#include "app/G.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {

void TapAwayPopup::show() {
    popIn();
}

void TapAwayPopup::hide() {
    fadeOut(POP_SECONDS);
}

void TapAwayPopup::importLayout(std::string_view layout) {
    g.pm->importSymbol(*this, layout);
    wireButton(*bg, {this, &TapAwayPopup::bg_onBegan});
}

void TapAwayPopup::bg_onBegan() {
    if (alpha() == 1) hide();
}

}  // namespace flitwen
