#pragma once

#include "zel/mediation/FullScreenAdapter.h"
#include "zel/mediation/Waterfall.h"

namespace zel {

// A placement of interstitials or of rewarded videos. Nobody waits for it: callers ask `isReady` at
// the moment they would offer an ad.
class FullScreenMediation : public Waterfall {
public:
    FullScreenMediation();

    // Before the first pick.
    void addAdapater(std::unique_ptr<FullScreenAdapter> adapter);

    FullScreenAdapter& cur() { return static_cast<FullScreenAdapter&>(current()); }
    bool isReady() { return cur().isReady(); }
    // Does nothing unless an ad is ready.
    void show(bool canClose);

    FullScreenAdapter* emptyAdapter = nullptr;

    // The current adapter has loaded, be it only the empty one.
    Signal<FullScreenMediation&> onLoaded;
    // These two come from any adapter.
    Signal<FullScreenMediation&> onClose;
    Signal<const FullScreenAdapterCompleteEvent&> onComplete;

private:
    void handleOnLoaded(FullScreenAdapter& adapter);
    void handleOnLoadFail(FullScreenAdapter& adapter);
    void handleOnShow(FullScreenAdapter& adapter);
    void handleOnClose() { onClose.dispatch(*this); }
    void handleOnComplete(const FullScreenAdapterCompleteEvent& event) {
        onComplete.dispatch(event);
    }
};

}  // namespace zel
