#pragma once

#include <string>

namespace platform {

// One GET on its way, behind an HttpRequest. Destroying it aborts it.
class HttpTransfer {
public:
    HttpTransfer() = default;
    HttpTransfer(const HttpTransfer&) = delete;
    virtual ~HttpTransfer() = default;

    std::string body;
    // Empty on success.
    std::string failure;
};

}  // namespace platform
