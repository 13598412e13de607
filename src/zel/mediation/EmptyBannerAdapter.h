#pragma once

#include <limits>

#include "zel/mediation/BannerAdapter.h"

namespace zel {

// Stands for the absence of a banner: it loads at once and puts nothing on the screen.
class EmptyBannerAdapter : public BannerAdapter {
public:
    EmptyBannerAdapter() : BannerAdapter(std::numeric_limits<double>::max(), 1) {}

    std::string_view className() const override { return "EmptyBannerAdapter"; }
    void load() override { onLoad.dispatch(*this); }
};

}  // namespace zel
