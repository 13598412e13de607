#pragma once

#include "zel/mediation/FullScreenAdapter.h"

namespace zel {

// What the video networks' adapters share. Such a network fetches by itself, so to load is to wait
// for it to have an ad, and each wait ends in exactly one report.
class RewardedVideoAdapter : public FullScreenAdapter {
public:
    using FullScreenAdapter::FullScreenAdapter;

    // The extension is set up at the first call of any operation.
    bool created = false;

protected:
    // Reports at once when an ad is there; otherwise starts the timer, unless it runs.
    void requestLoad(double interval, int repeat);
    // Ends the wait, if there is one.
    void reportLoad(bool success);
    bool isLoadRequested() const { return loadRequested; }

    void requestShow() { showRequested = true; }
    void handleAdStarted();

private:
    bool showRequested = false;
    bool loadRequested = false;
};

}  // namespace zel
