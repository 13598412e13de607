#include "platform/host/CurlNetwork.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"
#include "platform/host/Settings.h"
#include "platform/host/SharedLibrary.h"
#include "platform/host/WebAddress.h"

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
// Redirects are followed here rather than by the library, so that every hop is checked first.
constexpr int MAX_REDIRECTS = 8;
// The transfer thread also wakes when a transfer is started or given up, so this only bounds how
// long it sleeps with nothing to do.
constexpr int IDLE_WAIT_MS = 1000;
// How long a pass of `settle` on a virtual clock waits for a peer.
constexpr int SETTLE_WAIT_MS = 10;
constexpr const char* TRUST_FILE_KEY = "network.trust_file";

// With the thirty libraries that it needs, libcurl would hold up the first picture, so it is not
// linked but loaded by the transfer thread, which is started by the first request.
struct Curl {
    Curl() { globalInit(CURL_GLOBAL_DEFAULT); }

    SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_easy_cleanup) easyCleanup = library.find("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) easyGetinfo = library.find("curl_easy_getinfo");
    decltype(&curl_easy_header) easyHeader = library.find("curl_easy_header");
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
    decltype(&curl_multi_wakeup) multiWakeup = library.find("curl_multi_wakeup");
    decltype(&curl_version_info) versionInfo = library.find("curl_version_info");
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

// One GET. Until it is done, only the transfer thread touches what it receives; from then on,
// only the frame thread.
struct Job {
    Job(const std::string& address, size_t bodyLimit) : url(address), maxBodyBytes(bodyLimit) {}

    static size_t receive(char* data, size_t size, size_t count, void* job);

    // Where the latest hop went, and how many redirects led there.
    std::string url;
    int redirects = 0;
    const size_t maxBodyBytes;
    std::string body;
    std::string failure;
    CURL* handle = nullptr;
    // Set on the frame thread when its transfer ends first.
    std::atomic<bool> abandoned = false;
};

size_t Job::receive(char* data, size_t size, size_t count, void* job) {
    Job& self = *static_cast<Job*>(job);
    if (self.body.size() + size * count > self.maxBodyBytes) return CURL_WRITEFUNC_ERROR;
    self.body.append(data, size * count);
    return size * count;
}

std::string failureOf(CURL* handle, CURLcode result) {
    long status = 0;
    curl().easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) return "the reply is too large";
    if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
        return curl().easyStrerror(result);
    }
    if (status / 100 != 2) return concat("status ", status);
    return {};
}

// Where a reply sends its request on, if anywhere: the target, or why it may not go there.
struct Hop {
    std::optional<std::string> to;
    std::string refused;
};

Hop hopOf(const Job& job) {
    char* resolved = nullptr;
    curl_header* location = nullptr;
    curl().easyGetinfo(job.handle, CURLINFO_REDIRECT_URL, &resolved);
    if (!resolved ||
        curl().easyHeader(job.handle, "Location", 0, CURLH_HEADER, -1, &location) != CURLHE_OK) {
        return {};
    }
    if (job.redirects == MAX_REDIRECTS) return {std::nullopt, "too many redirects"};
    std::optional<std::string> target = redirectTarget(job.url, location->value, resolved);
    if (!target) return {std::nullopt, "a redirect to where the request may not go"};
    return {std::move(target), {}};
}

}  // namespace

class CurlTransfer;

// The library's transfers, which run on a thread of their own from the first request on: name
// lookups, connections and handshakes never hold up a frame, and what they receive is delivered
// on the frame thread when it polls. On a virtual clock the thread moves only when the frame
// thread polls, one pass of the library a poll, so that a run is replayed frame for frame.
class HttpClient : public virtual Trackable {
public:
    HttpClient(std::string trustFile, bool inStep);
    ~HttpClient() override;

    void add(const std::shared_ptr<Job>& job);
    void abandon(const std::shared_ptr<Job>& job);
    // Calls `whenDone` of each transfer that is over, on the frame thread.
    void poll();
    bool settle(double realSeconds);

private:
    friend class CurlTransfer;

    void run();
    void serve(CURLM* own, std::unique_lock<std::mutex>& lock);
    void failAll(const std::string& why, std::unique_lock<std::mutex>& lock);
    void wake();
    // In step: one pass of the library, which first waits up to `waitMs` for a peer.
    void pass(int waitMs);
    void deliver();
    CURL* begin(Job& job) const;
    void redirect(CURLM* multi, Job& job, std::string to) const;
    void end(CURLM* multi, Job& job) const;

    const std::string trustFile;
    const bool inStep;
    // On the frame thread: where each job that is not over yet is delivered, and whether the
    // thread, in step, has yet to let go of a transfer that ended first.
    std::map<const Job*, CurlTransfer*> transfers;
    bool abandonedSincePass = false;
    std::mutex mutex;
    std::condition_variable finished;
    std::condition_variable wakeful;
    // Under the lock.
    CURLM* multi = nullptr;
    bool stopping = false;
    std::vector<std::shared_ptr<Job>> added;
    std::vector<std::shared_ptr<Job>> abandoned;
    std::vector<std::shared_ptr<Job>> done;
    uint64_t passesAsked = 0;
    uint64_t passesMade = 0;
    int passWaitMs = 0;
    // Last, so that it starts once the rest exists.
    std::thread thread;
};

// One GET in the hands of the library, as the frame thread sees it.
class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<HttpClient> owner, std::shared_ptr<Job> started,
                 Delegate<void()> whenDone)
        : client(std::move(owner)), job(std::move(started)), onDone(whenDone) {
        client->transfers[job.get()] = this;
        client->add(job);
    }

    ~CurlTransfer() override {
        if (client->transfers.erase(job.get())) client->abandon(job);
    }

    void finish() {
        body = std::move(job->body);
        failure = std::move(job->failure);
        std::exchange(onDone, {})();
    }

private:
    std::shared_ptr<HttpClient> client;
    std::shared_ptr<Job> job;
    Delegate<void()> onDone;
};

HttpClient::HttpClient(std::string trust, bool stepped)
    : trustFile(std::move(trust)), inStep(stepped), thread(&HttpClient::run, this) {
    Application::i().onPoll.add({this, &HttpClient::poll});
}

HttpClient::~HttpClient() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        wake();
    }
    thread.join();
}

void HttpClient::add(const std::shared_ptr<Job>& job) {
    const std::lock_guard lock(mutex);
    added.push_back(job);
    wake();
}

void HttpClient::abandon(const std::shared_ptr<Job>& job) {
    abandonedSincePass = inStep;
    const std::lock_guard lock(mutex);
    job->abandoned = true;
    abandoned.push_back(job);
    wake();
}

// Under the lock. Until the thread has loaded the library, it has yet to look at the lists.
void HttpClient::wake() {
    if (multi && !inStep) curl().multiWakeup(multi);
    wakeful.notify_all();
}

void HttpClient::poll() {
    if (transfers.empty() && !abandonedSincePass) return;
    if (inStep) pass(0);
    deliver();
}

void HttpClient::pass(int waitMs) {
    abandonedSincePass = false;
    std::unique_lock lock(mutex);
    passWaitMs = waitMs;
    const uint64_t asked = ++passesAsked;
    wakeful.notify_all();
    finished.wait(lock, [&] { return passesMade >= asked; });
}

void HttpClient::deliver() {
    std::vector<std::shared_ptr<Job>> over;
    {
        const std::lock_guard lock(mutex);
        over.swap(done);
    }
    // A listener may close any other request, whose job is then no longer found.
    for (const std::shared_ptr<Job>& job : over) {
        const auto found = transfers.find(job.get());
        if (found == transfers.end()) continue;
        CurlTransfer* transfer = found->second;
        transfers.erase(found);
        transfer->finish();
    }
}

bool HttpClient::settle(double realSeconds) {
    using Steady = std::chrono::steady_clock;
    const auto deadline = Steady::now() + std::chrono::duration<double>(realSeconds);
    for (poll(); !transfers.empty() && Steady::now() < deadline; deliver()) {
        if (inStep) {
            pass(SETTLE_WAIT_MS);
            continue;
        }
        std::unique_lock lock(mutex);
        if (!finished.wait_until(lock, deadline, [this] { return !done.empty(); })) break;
    }
    return transfers.empty();
}

void HttpClient::run() {
    CURLM* own = nullptr;
    std::string missing;
    try {
        own = curl().multiInit();
    } catch (const std::exception& error) {
        missing = error.what();
        logError("[HttpClient] ", missing);
    }
    std::unique_lock lock(mutex);
    multi = own;
    if (!own) return failAll(missing, lock);
    serve(own, lock);
    multi = nullptr;
    curl().multiCleanup(own);
}

// Without the library, every transfer fails at once, as it would without a network.
void HttpClient::failAll(const std::string& why, std::unique_lock<std::mutex>& lock) {
    while (!stopping) {
        for (std::shared_ptr<Job>& job : added) {
            job->failure = why;
            done.push_back(std::move(job));
        }
        added.clear();
        abandoned.clear();
        passesMade = passesAsked;
        finished.notify_all();
        wakeful.wait(lock);
    }
}

// The lock is held only to take what is asked and to hand back what is over.
void HttpClient::serve(CURLM* own, std::unique_lock<std::mutex>& lock) {
    std::vector<std::shared_ptr<Job>> running;
    for (;;) {
        if (inStep) wakeful.wait(lock, [this] { return stopping || passesAsked > passesMade; });
        if (stopping) break;
        std::vector<std::shared_ptr<Job>> starting = std::exchange(added, {});
        std::vector<std::shared_ptr<Job>> stopped = std::exchange(abandoned, {});
        const int waitMs = passWaitMs;
        lock.unlock();
        for (const std::shared_ptr<Job>& job : starting) {
            if (job->abandoned) continue;
            job->handle = begin(*job);
            curl().multiAddHandle(own, job->handle);
            running.push_back(job);
        }
        for (const std::shared_ptr<Job>& job : stopped) {
            if (job->handle) end(own, *job);
            std::erase(running, job);
        }
        if (inStep && waitMs > 0) curl().multiPoll(own, nullptr, 0, waitMs, nullptr);
        int unused = 0;
        curl().multiPerform(own, &unused);
        std::vector<std::shared_ptr<Job>> over;
        while (const CURLMsg* message = curl().multiInfoRead(own, &unused)) {
            void* finishedJob = nullptr;
            curl().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &finishedJob);
            Job& job = *static_cast<Job*>(finishedJob);
            const CURLcode result = message->data.result;
            Hop hop = result == CURLE_OK ? hopOf(job) : Hop{};
            if (hop.to) {
                redirect(own, job, std::move(*hop.to));
                continue;
            }
            job.failure = hop.refused.empty() ? failureOf(job.handle, result) : hop.refused;
            // The message lives in the handle, so it is read whole before the handle ends.
            end(own, job);
            const auto found = std::ranges::find(running, &job, &std::shared_ptr<Job>::get);
            over.push_back(std::move(*found));
            running.erase(found);
        }
        {
            const std::lock_guard handing(mutex);
            std::ranges::move(over, std::back_inserter(done));
            ++passesMade;
            finished.notify_all();
        }
        if (!inStep) curl().multiPoll(own, nullptr, 0, IDLE_WAIT_MS, nullptr);
        lock.lock();
    }
    for (const std::shared_ptr<Job>& job : running) end(own, *job);
}

CURL* HttpClient::begin(Job& job) const {
    CURL* easy = curl().easyInit();
    curl().easySetopt(easy, CURLOPT_URL, job.url.c_str());
    curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl().easySetopt(easy, CURLOPT_FAILONERROR, 1L);
    curl().easySetopt(easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise, giving up a transfer waits for its name lookup to end.
    curl().easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
    if (!trustFile.empty()) {
        // The system's certificates stay trusted through the library's folder of them.
        curl().easySetopt(easy, CURLOPT_CAINFO, trustFile.c_str());
    } else if (curl().versionInfo(CURLVERSION_NOW)->cainfo) {
        // The system's certificates alone, from their one file, which the library then reads
        // once for all of the thread's connections: with their folder too, it reads the file
        // again for each new connection.
        curl().easySetopt(easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, &Job::receive);
    curl().easySetopt(easy, CURLOPT_WRITEDATA, &job);
    curl().easySetopt(easy, CURLOPT_PRIVATE, &job);
    return easy;
}

// The same handle goes on, so that a connection to the same peer is used again.
void HttpClient::redirect(CURLM* own, Job& job, std::string to) const {
    curl().multiRemoveHandle(own, job.handle);
    job.url = std::move(to);
    job.body.clear();
    ++job.redirects;
    curl().easySetopt(job.handle, CURLOPT_URL, job.url.c_str());
    curl().multiAddHandle(own, job.handle);
}

void HttpClient::end(CURLM* own, Job& job) const {
    curl().multiRemoveHandle(own, job.handle);
    curl().easyCleanup(job.handle);
    job.handle = nullptr;
}

std::unique_ptr<HttpTransfer> CurlNetwork::start(const std::string& url, size_t bodyLimit,
                                                 Delegate<void()> whenDone) {
    if (!client) {
        const Settings& settings = Settings::i();
        client = std::make_shared<HttpClient>(
            settings.has(TRUST_FILE_KEY) ? settings.text(TRUST_FILE_KEY) : "",
            Clock::i().isVirtual());
    }
    return std::make_unique<CurlTransfer>(client, std::make_shared<Job>(url, bodyLimit), whenDone);
}

bool CurlNetwork::settle(double realSeconds) {
    return !client || client->settle(realSeconds);
}

}  // namespace platform
