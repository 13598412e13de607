/*
 * Plays interstitials from one slot of the shared AdMob instance. load asks for an ad, and the
 * outcome comes back through a relay to handleFetch, which keeps it in cached and passes it on as
 * onLoaded or onLoadFail. show spends the cached ad, so isReady stays false until another fetch
 * succeeds.
 */
#include "zel/mediation/AdmobDrovakFullScreenAdapter.h"

#include <utility>

#include "zel/mediation/AdmobDrovak.h"
#include "zel/mediation/FullScreenMediation.h"

namespace zel {

void AdmobDrovakFullScreenAdapter::createAndAdd(const platform::Value& data,
                                                FullScreenMediation& mediation,
                                                std::string adUnitID, Slot id) {
    const std::optional<Rank> rank = findRank(data, NETWORK);
    if (!rank) return;
    mediation.addAdapater(std::make_unique<AdmobDrovakFullScreenAdapter>(
        std::move(adUnitID), id, rank->priority, rank->weight));
}

AdmobDrovakFullScreenAdapter::AdmobDrovakFullScreenAdapter(std::string inAdUnitID, Slot inId,
                                                           double inPriority, double inWeight)
    : FullScreenAdapter(inPriority, inWeight), adUnitID(std::move(inAdUnitID)), id(inId) {}

platform::AdMob& AdmobDrovakFullScreenAdapter::create() {
    // The flag lets the relays be connected once only; connecting them at each call could deliver
    // one event several times.
    if (std::exchange(created, true)) return *admob;

    admob = &AdmobDrovak::i();
    AdmobDrovak& relays = AdmobDrovak::relays();
    // Both slots report through the same AdmobDrovak object, so the adapter listens to the signals
    // of its own slot: the onInter ones for Slot::first, the onInter2 ones otherwise.
    const bool first = id == Slot::first;
    AdmobDrovak::Relay& cacheFail = first ? relays.onInterCacheFail : relays.onInter2CacheFail;
    AdmobDrovak::Relay& cacheOK = first ? relays.onInterCacheOK : relays.onInter2CacheOK;
    AdmobDrovak::Relay& closed = first ? relays.onInterClosed : relays.onInter2Closed;
    AdmobDrovak::Relay& showOK = first ? relays.onInterShowOK : relays.onInter2ShowOK;
    cacheFail.add({this, [this] { handleFetch(false); }});
    cacheOK.add({this, [this] { handleFetch(true); }});
    closed.add({this, [this] { onClose.dispatch(*this); }});
    showOK.add({this, [this] { onShow.dispatch(*this); }});
    return *admob;
}

bool AdmobDrovakFullScreenAdapter::isReady() {
    create();
    return cached;
}

void AdmobDrovakFullScreenAdapter::load() {
    create().cacheInterstitial(id, adUnitID);
}

void AdmobDrovakFullScreenAdapter::show(bool) {
    // Cleared before the call, so that isReady already answers false to any listener that the show
    // sets off.
    cached = false;
    create().showInterstitial(id);
}

void AdmobDrovakFullScreenAdapter::handleFetch(bool success) {
    // Set before the dispatch, since a listener of onLoaded may ask isReady at once. A failed
    // fetch clears it.
    cached = success;
    (success ? onLoaded : onLoadFail).dispatch(*this);
}

}  // namespace zel
