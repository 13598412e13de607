/*
 * Carries one GET at a time: load starts a transfer and a timeout beside it, and whichever ends
 * first leads to finish or fail. Both call close before they dispatch, so the other cannot follow
 * and a listener finds the request idle.
 */
#include "platform/host/HttpRequest.h"

#include "platform/base/Text.h"
#include "platform/host/HttpNetwork.h"

namespace platform {

HttpRequest::HttpRequest(size_t bodyLimit) : maxBodyBytes(bodyLimit) {}
HttpRequest::~HttpRequest() = default;

void HttpRequest::load(const std::string& url) {
    urlWithoutQuery = url.substr(0, url.find('?'));
    transfer =
        HttpNetwork::ofRun().start(url, maxBodyBytes, Delegate<void()>(this, &HttpRequest::finish));
    timeout.start(TIMEOUT_SECONDS, {this, [this] { fail("no reply in time"); }});
}

void HttpRequest::close() {
    transfer.reset();
    timeout.stop();
}

bool HttpRequest::settle(double realSeconds) {
    return HttpNetwork::ofRun().settle(realSeconds);
}

void HttpRequest::finish() {
    if (!transfer->failure.empty()) return fail(transfer->failure);
    const std::string body = std::move(transfer->body);
    close();
    onComplete.dispatch(body);
}

void HttpRequest::fail(std::string_view reason) {
    // Built before close, because the reason may be a view of the transfer's own failure text.
    const std::string message = concat(urlWithoutQuery, ": ", reason);
    close();
    onError.dispatch(message);
}

}  // namespace platform
