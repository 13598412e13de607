#pragma once

#include "zel/mediation/BannerAdapter.h"
#include "zel/mediation/Waterfall.h"

namespace zel {

// The banner placement. `show` and `hide` state a wish that outlasts loading and fail-over: while
// it holds, the current adapter's banner is on the screen whenever it is loaded, and no other is.
class BannerMediation : public Waterfall {
public:
    BannerMediation();

    // Before the first pick.
    void addAdapater(std::unique_ptr<BannerAdapter> adapter);

    BannerAdapter& cur() { return static_cast<BannerAdapter&>(current()); }

    // The wish, whether or not a banner is on the screen.
    bool isShown() const { return shown; }
    void show(bool animate);
    void hide(bool animate);

    BannerMediationAlign align() const { return align_; }
    double offset() const { return offset_; }
    // These reach the current adapter, and so may make the first pick.
    void setAlign(BannerMediationAlign value);
    void setOffset(double value);

    BannerAdapter* emptyAdapter = nullptr;

private:
    void curShow(bool animate = false);
    void handleOnLoad(BannerAdapter& adapter);
    void handleOnLoadFail(BannerAdapter& adapter);
    void timerRevival_onTimer() override;

    bool shown = false;
    BannerMediationAlign align_ = BannerMediationAlign::ALIGN_TOP;
    double offset_ = 0;
};

}  // namespace zel
