/*
 * Brings the screen in line with the wish that show and hide record. A finished load and the
 * revival timer both end in curShow, which compares that wish with the adapters' own shown and
 * loaded flags. Alignment and offset are kept here too, so that they outlast a change of adapter.
 */
#include "zel/mediation/BannerMediation.h"

#include "zel/mediation/EmptyBannerAdapter.h"

namespace zel {

BannerMediation::BannerMediation() {
    auto empty = std::make_unique<EmptyBannerAdapter>();
    empty->priority = std::numeric_limits<int32_t>::max();
    // Taken before the move below, which leaves the unique_ptr empty; from then on the waterfall
    // owns the adapter.
    emptyAdapter = empty.get();
    addAdapater(std::move(empty));
}

void BannerMediation::addAdapater(std::unique_ptr<BannerAdapter> adapter) {
    adapter->onLoad.add({this, &BannerMediation::handleOnLoad});
    adapter->onLoadFail.add({this, &BannerMediation::handleOnLoadFail});
    add(std::move(adapter));
}

void BannerMediation::show(bool animate) {
    shown = true;
    curShow(animate);
}

void BannerMediation::hide(bool animate) {
    shown = false;
    cur().hide(animate);
}

void BannerMediation::setAlign(BannerMediationAlign value) {
    cur().align = align_ = value;
    cur().updatePosition();
}

void BannerMediation::setOffset(double value) {
    cur().offset = offset_ = value;
    cur().updatePosition();
}

void BannerMediation::curShow(bool animate) {
    if (!shown) return;
    BannerAdapter& wanted = cur();
    if (!wanted.shown && wanted.loaded) {
        // setAlign and setOffset reach only the adapter that is current at the time, so one that
        // became current later gets the kept values here.
        wanted.align = align_;
        wanted.offset = offset_;
        wanted.updatePosition();
        wanted.show(animate);
    }
    // Runs even while the wanted banner is still loading, so a former adapter's banner does not
    // stay up in the meantime.
    for (const auto& adapter : list) {
        auto& other = static_cast<BannerAdapter&>(*adapter);
        if (&other != &wanted && other.shown) other.hide(true);
    }
}

void BannerMediation::handleOnLoad(BannerAdapter& adapter) {
    adapter.failCount = 0;
    adapter.loaded = true;
    curShow(true);
}

void BannerMediation::handleOnLoadFail(BannerAdapter& adapter) {
    adapter.loaded = false;
    countFailure(adapter);
    cur().hide(true);
    if (cur().used) pickOnward();
    retry();
}

void BannerMediation::timerRevival_onTimer() {
    // Comes first because cur() may be another adapter after the base has run. It also clears
    // shown, so curShow shows the banner again if the same adapter stays current.
    cur().hide(true);
    Waterfall::timerRevival_onTimer();
    curShow();
}

}  // namespace zel
