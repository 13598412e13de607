/*
 * Draws the double coin corner of the menu from the refill rule and the save. init() has to run
 * first, as it makes the number tile and notes the gauge's full width. After that draw() can be
 * called on every frame: it shows a countdown or a full gauge, and lays out the counter again only
 * when needed.
 */
#include "fw/menus/DoubleCoinMeter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Disk.h"
#include "app/G.h"
#include "fw/AmountTile.h"
#include "fw/menus/DoubleCoinRefill.h"
#include "platform/base/Text.h"
#include "zel/gpu/display/util/GpuDisplayUtil.h"
#include "zel/utils/StringUtil.h"

namespace flitwen {
namespace {

// The gauge's share of its full width at the start of a period.
constexpr double GAUGE_START = 0.22;
// Adds up to 1 with GAUGE_START, so the gauge is full when the period ends. With 300 of 600
// seconds left it stands at 0.22 + 0.78 * 0.5 = 0.61 of its width.
constexpr double GAUGE_GROWTH = 0.78;
constexpr double HELP_GAP = 4;  // art pixels

std::string clockText(int seconds) {
    return platform::concat(seconds / 60, ':',
                            zel::StringUtil::paddingLeft(std::to_string(seconds % 60), "0", 2));
}

}  // namespace

void DoubleCoinMeter::init() {
    dcNumericStat =
        zel::GpuDisplayUtil::dobjSwitch(*dcStat, std::make_shared<AmountTile>("dcNumericStat"));
    dcNumericStat->useSheet(*g.numbersTileSourceGpu2);
    dcHelp->setTouchable(true);
    // Taken before draw() first changes the width; read later, it would be the shortened one.
    dcGaugeWidth = dcGauge->width();
}

void DoubleCoinMeter::draw(const DoubleCoinRefill& refill, bool forceUpdateStat) {
    const bool full = refill.isFull();
    dcRemainingTime->setVisible(!full);
    dcRemainingTimeShadow->setVisible(!full);
    if (full) {
        dcGauge->setWidth(dcGaugeWidth);
    } else {
        drawCountdown(refill.remainingSeconds());
    }
    // The last count starts at -1, so the first draw shows the counter. A change of the maximum
    // alone goes unnoticed here and needs the forced update.
    if (forceUpdateStat || g.disk->doubleCoinCur() != lastDoubleCoinCur) drawCounter();
}

void DoubleCoinMeter::drawCountdown(double remaining) {
    // Rounded up, so a period starts at 10:00 and the last fraction of a second still reads 0:01.
    const int seconds = platform::toInt(std::ceil(remaining));
    // A new second shows from its second frame on.
    if (std::exchange(lastSeconds, seconds).value_or(seconds) != seconds) return;

    const std::string text = clockText(seconds);
    dcRemainingTime->setText(text);
    dcRemainingTimeShadow->setText(text);
    // With the clock set back, more than a period can remain: 900 seconds would give -0.5, which
    // is raised to 0 and leaves the gauge at its starting share.
    const double progress = std::max(0.0, 1 - remaining / DoubleCoinRefill::doubleCoinInterval);
    dcGauge->setWidth(dcGaugeWidth * (GAUGE_START + GAUGE_GROWTH * progress));
}

void DoubleCoinMeter::drawCounter() {
    lastDoubleCoinCur = g.disk->doubleCoinCur();
    dcNumericStat->renderIntStr(platform::concat(lastDoubleCoinCur, '/', g.disk->doubleCoinMax()),
                                G::numbersTileSourceSpecialsGpu);
    dcNumericStat->positionAlignScaled(dcStat->x(), dcStat->y(), g.VIEWPORT_WIDTH, dcStat->height(),
                                       AmountTile::VALIGN_TOP, AmountTile::HALIGN_LEFT,
                                       AmountTile::USUAL_GAP * g.SCALE, AmountTile::VALIGN_BOTTOM);
    // The help mark sits to the right of the number, so it has to move whenever the count is drawn
    // with another width.
    dcHelp->setX(dcStat->x() + std::ceil(dcNumericStat->getWidth() + HELP_GAP * g.SCALE));
}

}  // namespace flitwen
