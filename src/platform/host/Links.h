#pragma once

#include <string>
#include <string_view>

#include "platform/base/Delegate.h"

namespace platform {

// Hands URLs to the system's browser or to the app that owns their scheme. A run on a virtual clock
// never reaches the system: it only tells the Journal, and can open nothing but web addresses.
class Links {
public:
    static Links& i();

    // A failure is only logged. Local files are refused, since URLs also come from servers.
    void open(const std::string& url);
    // For an address that a server chose: opens only a site or an app's page in the store, and
    // refuses every other scheme, which could run code or reach this machine's files.
    void openFromServer(const std::string& url);
    bool canOpen(std::string_view url) const;

    // While set, answers for `canOpen`: how a test says which apps are installed.
    Delegate<bool(std::string_view url)> probe;
};

}  // namespace platform
