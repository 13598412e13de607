#pragma once

#include "zel/mediation/Adapter.h"
#include "zel/signal/Signal.h"

namespace zel {

enum class BannerMediationAlign { ALIGN_TOP = 1, ALIGN_BOTTOM = 2 };

// A source of banners. An override of `show` or `hide` also runs the one here.
class BannerAdapter : public Adapter {
public:
    using Adapter::Adapter;

    std::string_view className() const override { return "BannerAdapter"; }

    virtual void show([[maybe_unused]] bool animate) { shown = true; }
    virtual void hide([[maybe_unused]] bool animate) { shown = false; }
    // Called after `align` or `offset` was set.
    virtual void updatePosition() {}
    virtual double getHeight() { return 50; }

    bool shown = false;
    // Kept by the mediation, as are the next two.
    bool loaded = false;
    BannerMediationAlign align = BannerMediationAlign::ALIGN_TOP;
    double offset = 0;

    Signal<BannerAdapter&> onLoad;
    Signal<BannerAdapter&> onLoadFail;
};

}  // namespace zel
