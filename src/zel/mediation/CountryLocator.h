#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/HttpRequest.h"
#include "platform/host/Timer.h"
#include "zel/signal/Signal.h"

namespace zel {

// Finds the player's country: asks the geolocation services one after another, in a random order,
// and settles for the region of the device's locale when none answers. One locator, one pass.
class CountryLocator : public virtual platform::Trackable {
public:
    static constexpr int N = 15;
    // A service's whole answer about one address takes a kilobyte or two.
    static constexpr size_t MAX_REPLY_BYTES = 8 << 10;

    CountryLocator();

    // Never announces before it returns, so a listener may be added right after the call.
    void startLocating();

    // Any two characters that a service sent, or the locale's region, which may be empty.
    std::string country;
    Signal<CountryLocator&> onLocate;

private:
    void next();
    void tryComplete(const std::string& answer);
    void request_onComplete(std::string_view reply);

    // Service numbers, 1 to N, and then the locale step.
    std::vector<int> order;
    size_t position = 0;
    int cur = 0;
    bool completed = false;
    platform::HttpRequest request{MAX_REPLY_BYTES};
    platform::Timer timer;
};

}  // namespace zel
