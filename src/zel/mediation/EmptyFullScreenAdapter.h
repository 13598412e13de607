#pragma once

#include <limits>

#include "zel/mediation/FullScreenAdapter.h"

namespace zel {

// Stands for the absence of an ad: it comes last, loads at once, and is never ready.
class EmptyFullScreenAdapter : public FullScreenAdapter {
public:
    EmptyFullScreenAdapter() : FullScreenAdapter(std::numeric_limits<double>::max(), 1) {}

    std::string_view className() const override { return "EmptyFullScreenAdapter"; }
    void load() override { onLoaded.dispatch(*this); }
};

}  // namespace zel
