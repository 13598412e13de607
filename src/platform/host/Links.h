#pragma once

#include <string>
#include <string_view>

#include "platform/base/Delegate.h"
#include "platform/host/WebAddress.h"

namespace platform {

// Hands URLs to the system's browser or to the app that owns their scheme. A run on a virtual clock
// never reaches the system: it only tells the Journal, and can open nothing but web addresses.
class Links {
public:
    static Links& i();

    // Opens only a web address (`isWebAddress`) of one of the schemes that the caller means, so
    // that no link, whoever chose it, can run code, reach this machine's files or hide what it
    // is. A refusal and a failure are only logged.
    void open(const std::string& url, Schemes schemes = WEB_SCHEMES);
    bool canOpen(std::string_view url) const;

    // While set, answers for `canOpen`: how a test says which apps are installed.
    Delegate<bool(std::string_view url)> probe;
};

}  // namespace platform
