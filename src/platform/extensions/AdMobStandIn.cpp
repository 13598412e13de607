/*
 * Shows ads from bundled pictures and reports each step through the events of AdMob. A banner goes
 * straight to the stage, while an interstitial passes through its slot's Stock: cacheInterstitial
 * starts a timer, finishFetch sets the cached flag, and showInterstitial spends it. Both slots
 * share the one sheet, so a single interstitial can be on screen at a time.
 */
#include "platform/extensions/AdMobStandIn.h"

#include <utility>

#include "platform/base/RunScoped.h"
#include "platform/classic/Stage.h"
#include "platform/extensions/StandInArt.h"
#include "platform/extensions/StandInSheet.h"
#include "platform/host/Journal.h"

namespace platform {
namespace {

void report(std::string_view placement, std::string_view action) {
    Journal::i().record("ad", "placement", placement, "action", action);
}

}  // namespace

AdMob& AdMob::i() {
    return AdMobStandIn::i();
}

AdMobStandIn& AdMobStandIn::i() {
    return runScoped<AdMobStandIn>();
}

void AdMobStandIn::showBanner(std::string_view, int, int, int verticalPosition) {
    // The old strip goes first, even when there is no fill, so a failed request also leaves the
    // screen without a banner.
    hideBanner();
    if (!hasFill) return banner.onShowFailed.dispatch();

    strip = StandInArt::sprite("standin_banner");
    strip->setName("banner");
    StandInArt::place(*strip, verticalPosition == POSITION_TOP ? StandInArt::Anchor::top
                                                               : StandInArt::Anchor::bottom);
    // Beneath the launch screen, the house ad and the developer's panels.
    classic::Stage::i().addChildAt(strip, 0);
    report("banner", "show");
    banner.onShown.dispatch();
}

void AdMobStandIn::hideBanner() {
    if (!strip) return;
    std::exchange(strip, nullptr)->removeFromParent();
    report("banner", "hide");
}

void AdMobStandIn::cacheInterstitial(Slot slot, std::string_view) {
    // Fill is looked up in finishFetch, so a change of hasFill during the wait decides the result.
    stock(slot).fetch.start(FETCH_SECONDS, {this, [this, slot] { finishFetch(slot); }});
}

void AdMobStandIn::finishFetch(Slot slot) {
    stock(slot).cached = hasFill;
    (hasFill ? interstitial(slot).onCached : interstitial(slot).onCacheFailed).dispatch();
}

void AdMobStandIn::showInterstitial(Slot slot) {
    // The flag is cleared before the checks, so a show that fails spends the cached ad too.
    const bool wasCached = std::exchange(stock(slot).cached, false);
    if (!wasCached || failsToShow || sheet) return interstitial(slot).onShowFailed.dispatch();

    sheet = StandInSheet::open("interstitial", "standin_interstitial");
    sheet->addCloseButton({this, [this, slot] { closeInterstitial(slot); }});
    report("interstitial", "show");
    interstitial(slot).onShown.dispatch();
}

void AdMobStandIn::closeInterstitial(Slot slot) {
    // The sheet is let go before onClosed, so a listener can show the other slot's ad at once.
    std::exchange(sheet, nullptr)->removeFromParent();
    report("interstitial", "close");
    interstitial(slot).onClosed.dispatch();
}

}  // namespace platform
