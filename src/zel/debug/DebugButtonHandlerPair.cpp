#include "zel/debug/DebugButtonHandlerPair.h"

#include "zel/ColorUtil.h"

namespace zel {
namespace {

constexpr int DARKEST = 170;
constexpr int LIGHTEST = 255;

}  // namespace

void DebugButtonHandlerPair::setBtnRandomColor() {
    btn->setBackgroundColor(
        ColorUtil::getRandomColorRGB2(DARKEST, LIGHTEST, DARKEST, LIGHTEST, DARKEST, LIGHTEST));
}

}  // namespace zel
