#pragma once

#include <memory>
#include <string>

#include "platform/base/Delegate.h"

namespace platform {

class HttpClient;

// One GET in the hands of the HTTP library, behind an HttpRequest. Destroying it aborts it.
class HttpTransfer {
public:
    // `whenDone` is called once, between frames, and is expected to destroy the transfer.
    HttpTransfer(const std::string& url, size_t bodyLimit, Delegate<void()> whenDone);
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer();

    // Runs and delivers transfers until none is left (true) or the real time is up.
    static bool settleAll(double realSeconds);

    std::string body;
    // Empty on success.
    std::string failure;

private:
    friend class HttpClient;

    static size_t receive(char* data, size_t size, size_t count, void* transfer);
    void finish(int result);

    // Shared, because a transfer may outlive its run.
    std::shared_ptr<HttpClient> client;
    std::unique_ptr<void, void (*)(void*)> handle;
    size_t maxBodyBytes;
    Delegate<void()> onDone;
};

}  // namespace platform
