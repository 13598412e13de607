#pragma once

#include <memory>

#include "platform/host/HttpNetwork.h"

namespace platform {

class HttpClient;

// The HTTP library's network. Its client, with the thread that loads the library and runs the
// transfers, is made by the first request.
class CurlNetwork final : public HttpNetwork {
public:
    std::unique_ptr<HttpTransfer> start(const std::string& url, size_t bodyLimit,
                                        Delegate<void()> whenDone) override;
    bool settle(double realSeconds) override;

private:
    // Shared, because a transfer may outlive its run.
    std::shared_ptr<HttpClient> client;
};

}  // namespace platform
