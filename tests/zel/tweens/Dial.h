/*
 * Offers three plain fields to tweens by name; an unknown name gives an empty property.
 */
#pragma once

#include "platform/base/Property.h"

namespace test {

// A target for tweens.
struct Dial : platform::PropertyOwner {
    platform::Property property(std::string_view name) override {
        if (name == "x") return platform::Property::field(*this, x);
        if (name == "count") return platform::Property::field(*this, count);
        if (name == "visible") return platform::Property::field(*this, visible);
        return {};
    }

    // Starts at -1, so that a written 0 can be seen.
    double x = -1;
    int count = -1;
    bool visible = true;
};

}  // namespace test
