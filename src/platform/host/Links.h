#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Delegate.h"
#include "platform/base/Trackable.h"
#include "platform/host/WebAddress.h"

namespace platform {

// Hands URLs to the system's browser or to the app that owns their scheme. A run on a virtual clock
// never reaches the system: it only tells the Journal, and can open nothing but web addresses.
// A burst of taps opens a link once, wherever the taps land.
class Links : public virtual Trackable {
public:
    static Links& i();

    // Opens only a web address (`isWebAddress`) of one of the schemes that the caller means, so
    // that no link, whoever chose it, can run code, reach this machine's files or hide what it
    // is. A refusal and a failure are only logged, and so is the same link again within one burst.
    void open(const std::string& url, Schemes schemes = WEB_SCHEMES);
    bool canOpen(std::string_view url) const;

    // While set, answers for `canOpen`: how a test says which apps are installed.
    Delegate<bool(std::string_view url)> probe;

private:
    bool repeatsLast(std::string_view url) const;
    void app_onDeactivate();
    void app_onActivate();

    std::string lastUrl;
    // By the run's clock.
    std::optional<int32_t> lastOpenedAt;
    // The app went away while the last link was still fresh.
    bool awayAfterOpening = false;
};

}  // namespace platform
