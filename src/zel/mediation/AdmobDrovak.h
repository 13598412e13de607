#pragma once

#include "platform/extensions/AdMob.h"
#include "zel/signal/Signal.h"

namespace zel {

// The one AdMob instance that the banner and the interstitial adapters share, and its events as
// signals.
class AdmobDrovak : public virtual platform::Trackable {
public:
    using Relay = Signal<platform::AdMob&>;

    // The first call of either initialises the extension and connects the relays.
    static platform::AdMob& i() { return relays().admob; }
    static AdmobDrovak& relays();

    AdmobDrovak();

    Relay onBannerClosed;
    Relay onBannerLeftApp;
    Relay onBannerOpened;
    Relay onBannerShowFail;
    Relay onBannerShowOK;

    Relay onInterCacheFail;
    Relay onInterCacheOK;
    Relay onInterClosed;
    Relay onInterLeftApp;
    Relay onInterOpened;
    Relay onInterShowFail;
    Relay onInterShowOK;

    Relay onInter2CacheFail;
    Relay onInter2CacheOK;
    Relay onInter2Closed;
    Relay onInter2LeftApp;
    Relay onInter2Opened;
    Relay onInter2ShowFail;
    Relay onInter2ShowOK;

private:
    void relay(platform::Event<>& event, Relay& signal);

    platform::AdMob& admob;
};

}  // namespace zel
