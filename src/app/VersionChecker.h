#pragma once

#include <string_view>

#include "platform/host/HttpRequest.h"

namespace flitwen {

// Asks the configuration server for the newest released version, and sets `G::needToUpdate` when
// that is newer than this build. A failure is only logged.
class VersionChecker : public virtual platform::Trackable {
public:
    void startCheck();

private:
    void loaderOnComplete(std::string_view body);
    void loaderOnError(std::string_view reason);

    // The file holds one number.
    static constexpr size_t MAX_REPLY_BYTES = 1 << 10;

    platform::HttpRequest loader{MAX_REPLY_BYTES};
};

}  // namespace flitwen
