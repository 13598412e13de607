/*
 * Performs GETs through libcurl's multi interface without a thread of its own. Each HttpTransfer
 * sets up an easy handle and adds it to the run's shared HttpClient, which drives them all from
 * onPoll or from settle. libcurl passes arriving data to receive; when a transfer ends, poll finds
 * its object through the handle's private pointer, and finish sets failure if need be and calls
 * onDone.
 */
#include "platform/host/HttpTransfer.h"

#include <chrono>
#include <cstdlib>

#include <curl/curl.h>

#include "platform/base/RunScoped.h"
#include "platform/base/Text.h"
#include "platform/host/Application.h"

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 8;
constexpr int SETTLE_WAIT_MS = 10;

// The environment's own exceptions, and loopback in any case.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    // libcurl takes "*" as every host only when it is the whole list, so nothing may be put in
    // front of it.
    if (listed && std::string_view(listed) == "*") return listed;
    return concat("localhost,127.0.0.0/8,::1,", listed ? listed : "");
}

}  // namespace

// The library's set of transfers. It is made by the first request and polled while there are any.
class HttpClient : public virtual Trackable {
public:
    // Transfers share ownership of the client, so one that outlives this record can still remove
    // its handle.
    struct OfRun {
        std::shared_ptr<HttpClient> client = std::make_shared<HttpClient>();
    };

    HttpClient() { Application::i().onPoll.add({this, &HttpClient::poll}); }

    void add(CURL* handle) {
        curl_multi_add_handle(multi.get(), handle);
        ++inFlight;
    }

    void remove(CURL* handle) {
        curl_multi_remove_handle(multi.get(), handle);
        --inFlight;
    }

    bool settle(double realSeconds) {
        using Steady = std::chrono::steady_clock;
        const auto deadline = Steady::now() + std::chrono::duration<double>(realSeconds);
        // Polls at least once, even with no time given. A finished transfer counts as in flight
        // until it is destroyed, so this relies on the callbacks to do that; a transfer that a
        // callback starts is waited for as well.
        for (poll(); inFlight > 0 && Steady::now() < deadline; poll()) {
            curl_multi_poll(multi.get(), nullptr, 0, SETTLE_WAIT_MS, nullptr);
        }
        return inFlight == 0;
    }

private:
    void poll() {
        if (inFlight == 0) return;
        int unused = 0;
        curl_multi_perform(multi.get(), &unused);
        // Removing a transfer withdraws its message, so a listener may close any other request.
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &unused)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<HttpTransfer*>(transfer)->finish(message->data.result);
        }
    }

    static CURLM* createMulti() {
        // A static, so the global set-up runs once in the process, before the first multi handle,
        // however many runs make a client.
        [[maybe_unused]] static const CURLcode ONCE = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{createMulti(), curl_multi_cleanup};
    int inFlight = 0;
};

HttpTransfer::HttpTransfer(const std::string& url, size_t bodyLimit, Delegate<void()> whenDone)
    : client(runScoped<HttpClient::OfRun>().client),
      handle(curl_easy_init(), curl_easy_cleanup),
      maxBodyBytes(bodyLimit),
      onDone(whenDone) {
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // libcurl copies its string options, so the temporary string may go at the end of the
    // statement.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise, aborting a transfer waits for its name lookup to end.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
    client->add(curl);
}

HttpTransfer::~HttpTransfer() {
    // Must come before the handle is cleaned up, which happens when the members are destroyed
    // after this body.
    client->remove(handle.get());
}

bool HttpTransfer::settleAll(double realSeconds) {
    // Only looks the client up: without one there is nothing to wait for, and none is made.
    const HttpClient::OfRun* run = findRunScoped<HttpClient::OfRun>();
    return !run || run->client->settle(realSeconds);
}

size_t HttpTransfer::receive(char* data, size_t size, size_t count, void* transfer) {
    HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
    // Checked before appending, so the body never passes the limit. With a limit of 100 and 90
    // bytes held, 10 more are taken and 11 abort the transfer with CURLE_WRITE_ERROR.
    if (self.body.size() + size * count > self.maxBodyBytes) return CURL_WRITEFUNC_ERROR;
    self.body.append(data, size * count);
    return size * count;
}

void HttpTransfer::finish(int result) {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
        failure = "the reply is too large";
    } else if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
        // An HTTP error skips this branch so that the next one can name its status: 404 / 100 is
        // 4, which gives "status 404", while 204 / 100 is 2 and counts as success.
        failure = curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (status / 100 != 2) {
        failure = concat("status ", status);
    }
    // The callback may destroy this transfer, so it is moved out of the member first, and nothing
    // here is touched after the call.
    std::exchange(onDone, {})();
}

}  // namespace platform
