/*
 * Passes AdMob's events on as signals that carry the AdMob object to their listeners. The
 * constructor initializes the extension and connects five banner events and seven events for each
 * of two interstitial slots, and relays() hands out the instance that platform::runScoped
 * provides.
 */
#include "zel/mediation/AdmobDrovak.h"

#include "platform/base/RunScoped.h"

namespace zel {

using platform::AdMob;

AdmobDrovak& AdmobDrovak::relays() {
    return platform::runScoped<AdmobDrovak>();
}

AdmobDrovak::AdmobDrovak() : admob(AdMob::i()) {
    admob.init();

    relay(admob.banner.onClosed, onBannerClosed);
    relay(admob.banner.onLeftApp, onBannerLeftApp);
    relay(admob.banner.onOpened, onBannerOpened);
    relay(admob.banner.onShowFailed, onBannerShowFail);
    relay(admob.banner.onShown, onBannerShowOK);

    AdMob::InterstitialEvents& first = admob.interstitial(AdMob::Slot::first);
    relay(first.onCacheFailed, onInterCacheFail);
    relay(first.onCached, onInterCacheOK);
    relay(first.onClosed, onInterClosed);
    relay(first.onLeftApp, onInterLeftApp);
    relay(first.onOpened, onInterOpened);
    relay(first.onShowFailed, onInterShowFail);
    relay(first.onShown, onInterShowOK);

    // The same seven events as for the first slot, but tied to signals of their own: a signal
    // carries only admob, so a listener could not tell the slots apart otherwise.
    AdMob::InterstitialEvents& second = admob.interstitial(AdMob::Slot::second);
    relay(second.onCacheFailed, onInter2CacheFail);
    relay(second.onCached, onInter2CacheOK);
    relay(second.onClosed, onInter2Closed);
    relay(second.onLeftApp, onInter2LeftApp);
    relay(second.onOpened, onInter2Opened);
    relay(second.onShowFailed, onInter2ShowFail);
    relay(second.onShown, onInter2ShowOK);
}

void AdmobDrovak::relay(platform::Event<>& event, Relay& signal) {
    // The event has no argument, so admob is supplied here. The lambda holds the signal by
    // reference, so the signal must live as long as the subscription.
    event.add({this, [this, &signal] { signal.dispatch(admob); }});
}

}  // namespace zel
