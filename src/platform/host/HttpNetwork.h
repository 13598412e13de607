#pragma once

#include <memory>
#include <string>

#include "platform/base/Delegate.h"
#include "platform/host/HttpTransfer.h"

namespace platform {

// What carries a run's HTTP requests: the HTTP library, unless the run is handed another network,
// such as one that answers from memory.
class HttpNetwork {
public:
    virtual ~HttpNetwork() = default;

    // `whenDone` is called once, between frames and never from inside `start`, and is expected to
    // destroy the transfer. A body over `bodyLimit` bytes is a failure.
    virtual std::unique_ptr<HttpTransfer> start(const std::string& url, size_t bodyLimit,
                                                Delegate<void()> whenDone) = 0;
    // Runs and delivers transfers, and those that they lead to, until none is left (true) or the
    // real time is up.
    virtual bool settle(double realSeconds) = 0;

    static HttpNetwork& ofRun();
    // Carries the rest of the run's requests, and must outlive them.
    static void use(HttpNetwork& network);
};

}  // namespace platform
