#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/host/Timer.h"

namespace platform {

class HttpTransfer;

// An HTTP GET that never blocks and ends with its owner. Each `load` leads to exactly one of the
// two events, between frames and never from inside `load`; a listener may load again or destroy
// the request.
class HttpRequest : public virtual Trackable {
public:
    static constexpr double TIMEOUT_SECONDS = 15;

    // A longer body is a failure. Replies are read on the frame thread, so each owner states a
    // limit that fits what it asks for, with room to spare, and no more.
    explicit HttpRequest(size_t bodyLimit);
    ~HttpRequest() override;

    // The body, valid during the call; asBytes() sees it as bytes.
    Event<std::string_view> onComplete;
    // Why it failed: no connection, a scheme other than http and https, an error status, the time
    // or size limit, a redirect to where the request may not go (a web address that keeps to
    // https when the request began there) or past the eighth. The text never holds the query, so
    // it is safe to log.
    Event<std::string_view> onError;

    // Gives up a load that is still in flight, without an event; so does `close`.
    void load(const std::string& url);
    void close();
    bool loading() const { return transfer != nullptr; }

    // For tests and the driver: waits for the requests in flight, and those that they lead to, and
    // delivers the replies. False when some are left after that many real seconds.
    static bool settle(double realSeconds = 5);

private:
    void finish();
    void fail(std::string_view reason);

    size_t maxBodyBytes;
    std::unique_ptr<HttpTransfer> transfer;
    Timer timeout;
    std::string urlWithoutQuery;
};

}  // namespace platform
