#include "platform/host/CurlNetwork.h"

#include <chrono>
#include <cstdlib>

#include <curl/curl.h>

#include "platform/base/Text.h"
#include "platform/host/Application.h"
#include "platform/host/Settings.h"
#include "platform/host/SharedLibrary.h"

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 8;
constexpr int SETTLE_WAIT_MS = 10;
constexpr const char* TRUST_FILE_KEY = "network.trust_file";

// With the thirty libraries that it needs, libcurl would hold up the first picture, so it is not
// linked but loaded by the first request.
struct Curl {
    Curl() { globalInit(CURL_GLOBAL_DEFAULT); }

    SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_easy_cleanup) easyCleanup = library.find("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) easyGetinfo = library.find("curl_easy_getinfo");
    decltype(&curl_easy_init) easyInit = library.find("curl_easy_init");
    decltype(&curl_easy_setopt) easySetopt = library.find("curl_easy_setopt");
    decltype(&curl_easy_strerror) easyStrerror = library.find("curl_easy_strerror");
    decltype(&curl_global_init) globalInit = library.find("curl_global_init");
    decltype(&curl_multi_add_handle) multiAddHandle = library.find("curl_multi_add_handle");
    decltype(&curl_multi_cleanup) multiCleanup = library.find("curl_multi_cleanup");
    decltype(&curl_multi_info_read) multiInfoRead = library.find("curl_multi_info_read");
    decltype(&curl_multi_init) multiInit = library.find("curl_multi_init");
    decltype(&curl_multi_perform) multiPerform = library.find("curl_multi_perform");
    decltype(&curl_multi_poll) multiPoll = library.find("curl_multi_poll");
    decltype(&curl_multi_remove_handle) multiRemoveHandle =
        library.find("curl_multi_remove_handle");
};

const Curl& curl() {
    static const Curl loaded;
    return loaded;
}

// The environment's own exceptions, and loopback in any case.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed && std::string_view(listed) == "*") return listed;
    return concat("localhost,127.0.0.0/8,::1,", listed ? listed : "");
}

}  // namespace

// One GET in the hands of the library.
class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<HttpClient> client, const std::string& url, size_t bodyLimit,
                 Delegate<void()> whenDone);
    ~CurlTransfer() override;

    void finish(int result);

private:
    static size_t receive(char* data, size_t size, size_t count, void* transfer);

    std::shared_ptr<HttpClient> client;
    std::unique_ptr<void, void (*)(void*)> handle;
    size_t maxBodyBytes;
    Delegate<void()> onDone;
};

// The library's set of transfers. It is made by the first request and polled while there are any.
class HttpClient : public virtual Trackable {
public:
    explicit HttpClient(std::string trust) : trustFile(std::move(trust)) {
        Application::i().onPoll.add({this, &HttpClient::poll});
    }

    // Empty for the system's certificates alone.
    const std::string trustFile;

    void add(CURL* handle) {
        curl().multiAddHandle(multi.get(), handle);
        ++inFlight;
    }

    void remove(CURL* handle) {
        curl().multiRemoveHandle(multi.get(), handle);
        --inFlight;
    }

    bool settle(double realSeconds) {
        using Steady = std::chrono::steady_clock;
        const auto deadline = Steady::now() + std::chrono::duration<double>(realSeconds);
        for (poll(); inFlight > 0 && Steady::now() < deadline; poll()) {
            curl().multiPoll(multi.get(), nullptr, 0, SETTLE_WAIT_MS, nullptr);
        }
        return inFlight == 0;
    }

private:
    void poll() {
        if (inFlight == 0) return;
        int unused = 0;
        curl().multiPerform(multi.get(), &unused);
        // Removing a transfer withdraws its message, so a listener may close any other request.
        while (const CURLMsg* message = curl().multiInfoRead(multi.get(), &unused)) {
            void* transfer = nullptr;
            curl().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<CurlTransfer*>(transfer)->finish(message->data.result);
        }
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl().multiInit(), curl().multiCleanup};
    int inFlight = 0;
};

CurlTransfer::CurlTransfer(std::shared_ptr<HttpClient> owner, const std::string& url,
                           size_t bodyLimit, Delegate<void()> whenDone)
    : client(std::move(owner)),
      handle(curl().easyInit(), curl().easyCleanup),
      maxBodyBytes(bodyLimit),
      onDone(whenDone) {
    CURL* easy = handle.get();
    curl().easySetopt(easy, CURLOPT_URL, url.c_str());
    curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl().easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl().easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easySetopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl().easySetopt(easy, CURLOPT_FAILONERROR, 1L);
    curl().easySetopt(easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise, aborting a transfer waits for its name lookup to end.
    curl().easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // The system's certificates stay trusted through the library's folder of them.
    if (!client->trustFile.empty()) {
        curl().easySetopt(easy, CURLOPT_CAINFO, client->trustFile.c_str());
    }
    curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    curl().easySetopt(easy, CURLOPT_WRITEDATA, this);
    curl().easySetopt(easy, CURLOPT_PRIVATE, this);
    client->add(easy);
}

CurlTransfer::~CurlTransfer() {
    client->remove(handle.get());
}

size_t CurlTransfer::receive(char* data, size_t size, size_t count, void* transfer) {
    CurlTransfer& self = *static_cast<CurlTransfer*>(transfer);
    if (self.body.size() + size * count > self.maxBodyBytes) return CURL_WRITEFUNC_ERROR;
    self.body.append(data, size * count);
    return size * count;
}

void CurlTransfer::finish(int result) {
    long status = 0;
    curl().easyGetinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
        failure = "the reply is too large";
    } else if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
        failure = curl().easyStrerror(static_cast<CURLcode>(result));
    } else if (status / 100 != 2) {
        failure = concat("status ", status);
    }
    std::exchange(onDone, {})();
}

std::unique_ptr<HttpTransfer> CurlNetwork::start(const std::string& url, size_t bodyLimit,
                                                 Delegate<void()> whenDone) {
    if (!client) {
        const Settings& settings = Settings::i();
        client = std::make_shared<HttpClient>(
            settings.has(TRUST_FILE_KEY) ? settings.text(TRUST_FILE_KEY) : "");
    }
    return std::make_unique<CurlTransfer>(client, url, bodyLimit, whenDone);
}

bool CurlNetwork::settle(double realSeconds) {
    return !client || client->settle(realSeconds);
}

}  // namespace platform
