/*
 * Runs an HTTP or HTTPS server on a free loopback port, in a thread of its own, for GET requests.
 * State holds the server and, under one mutex, all that request threads share with the test. A
 * request is recorded, waits while the server is silent, then gets the reply set for its path, or
 * one from the answerOthers() function, or a default Answer. The constructor returns once the
 * server runs; the destructor lifts the silence before it stops the server.
 */
#include "support/LoopbackServer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/base/Text.h"
#include "support/TestRun.h"

namespace test {
namespace {

constexpr const char* HOST = "127.0.0.1";
// Each request to a silent server holds one.
constexpr size_t THREADS = 32;
constexpr long VALID_SECONDS = 7 * 24 * 3600;

void require(bool done, std::string_view what) {
    if (!done)
        throw std::runtime_error(platform::concat("cannot make the test certificate: ", what));
}

// A key and a self-signed certificate for HOST, made for this process alone: no key that means
// anything lies in the sources.
class Identity {
public:
    Identity() {
        require(key && certificate, "no memory");
        X509* made = certificate.get();
        // The field counts from 0, so 2 means version 3, which extensions need. Validity begins an
        // hour in the past, so a clock that is a little behind still accepts the certificate.
        require(X509_set_version(made, 2) && ASN1_INTEGER_set(X509_get_serialNumber(made), 1) &&
                    X509_gmtime_adj(X509_getm_notBefore(made), -3600) &&
                    X509_gmtime_adj(X509_getm_notAfter(made), VALID_SECONDS) &&
                    X509_set_pubkey(made, key.get()),
                "its fields");
        X509_NAME* name = X509_get_subject_name(made);
        require(
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0) &&
                X509_set_issuer_name(made, name),
            "its name");
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        // The certificate is its own issuer, so it stands in both places. Its public key must be
        // set by now, because the "hash" identifier is computed from it.
        X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
        // Clients that check the host compare an IP address with the alternative names of type IP,
        // so the common name alone would not do.
        for (const auto& [nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                         std::pair{NID_subject_key_identifier, "hash"},
                                         std::pair{NID_subject_alt_name, "IP:127.0.0.1"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            require(extension && X509_add_ext(made, extension, -1), value);
            // X509_add_ext() adds a copy, so this one is still ours to free.
            X509_EXTENSION_free(extension);
        }
        // Signed last, because the signature covers the fields and extensions set above. The
        // result is the signature's length, or 0 on failure.
        require(X509_sign(made, key.get(), EVP_sha256()) > 0, "its signature");

        // Only the certificate is written; the private key stays in memory.
        BIO* file = BIO_new_file(pem.c_str(), "w");
        require(file && PEM_write_bio_X509(file, made), pem);
        BIO_free(file);
    }

    EVP_PKEY* privateKey() const { return key.get(); }
    X509* x509() const { return certificate.get(); }
    const std::string& file() const { return pem; }

private:
    TempFolder folder;
    // Built from `folder`, so it must be declared after it.
    std::string pem = folder / "trusted.pem";
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

// Made at the first call and shared from then on, so one trust file serves all https servers of
// the process. Both callers ask only for https, and a run with plain http makes no key.
const Identity& identity() {
    static const Identity shared;
    return shared;
}

std::unique_ptr<httplib::Server> makeServer(LoopbackServer::Scheme scheme) {
    if (scheme == LoopbackServer::Scheme::http) return std::make_unique<httplib::Server>();
    auto secure = std::make_unique<httplib::SSLServer>(identity().x509(), identity().privateKey());
    if (!secure->is_valid()) throw std::runtime_error("cannot serve https");
    return secure;
}

}  // namespace

struct LoopbackServer::State {
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The target keeps its query, while replies are looked up by the path without it.
        // Recording comes before the wait, so a test can see requests that are being held.
        targets.push_back(request.target);
        // Waiting releases the mutex, so the test can still set replies meanwhile; the lookup
        // below finds them as they stand when the silence ends.
        silenceChanged.wait(lock, [this] { return !silent; });
        const auto found = replies.find(request.path);
        if (found != replies.end()) return send(found->second, response);
        // Copied under the mutex and called without it, so a slow function holds up no other
        // request and may itself call methods that lock, such as reply().
        const Answering others = answering;
        lock.unlock();
        send(others ? others(request.path) : Answer(), response);
    }

    static void send(Answer reply, httplib::Response& response) {
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.chunks == 0) return response.set_content(reply.body, "application/octet-stream");
        // The provider runs after this function has returned, so the lambda shares ownership of
        // the answer.
        const auto body = std::make_shared<Answer>(std::move(reply));
        response.set_chunked_content_provider(
            "application/octet-stream", [body](size_t offset, httplib::DataSink& sink) {
                // Each call sends one piece, and `offset` counts the body bytes already sent: 40
                // bytes in chunks of 16 go out as 16, 16 and 8, and a fourth call finds nothing
                // left and ends the reply. The delay comes before that last call's work too.
                std::this_thread::sleep_for(std::chrono::duration<double>(body->chunkDelay));
                const std::string_view rest = std::string_view(body->body).substr(offset);
                if (rest.empty()) {
                    sink.done();
                    return true;
                }
                const std::string_view chunk = rest.substr(0, body->chunks);
                return sink.write(chunk.data(), chunk.size());
            });
    }

    explicit State(Scheme chosen) : scheme(chosen), server(makeServer(chosen)) {}

    const Scheme scheme;
    const std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable silenceChanged;
    bool silent = false;
    std::map<std::string, Answer> replies;
    Answering answering;
    std::vector<std::string> targets;
};

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>(scheme)) {
    httplib::Server& server = *state->server;
    server.Get(".*", std::bind_front(&State::answer, state.get()));
    // An idle connection would hold up the end of the test.
    server.set_keep_alive_max_count(1);
    // The server takes ownership of the queue that it gets here, hence release().
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREADS).release(); };
    // Bound here and not in the thread, so that the port is known to url() when the constructor
    // returns.
    state->port = server.bind_to_any_port(HOST);
    if (state->port < 0) throw std::runtime_error("cannot listen on loopback");
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would miss the order to stop.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a request still waiting in State::answer() would keep its pool thread busy,
    // and the join would never return.
    setSilent(false);
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    const char* scheme = state->scheme == Scheme::https ? "https://" : "http://";
    return platform::concat(scheme, HOST, ':', state->port, path);
}

std::string LoopbackServer::trustFile() const {
    return state->scheme == Scheme::https ? identity().file() : "";
}

void LoopbackServer::reply(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(state->mutex);
    state->replies[path] = Answer(status, std::move(body));
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    const std::lock_guard lock(state->mutex);
    // Shares the map with reply(), so the later of the two calls for a path wins.
    state->replies[path] = Answer(302, "", std::move(location));
}

void LoopbackServer::answerOthers(Answering others) {
    const std::lock_guard lock(state->mutex);
    state->answering = std::move(others);
}

void LoopbackServer::setSilent(bool value) {
    const std::lock_guard lock(state->mutex);
    // Changed under the mutex with which waiting requests test it, so none can miss the change
    // between its test and its wait.
    state->silent = value;
    state->silenceChanged.notify_all();
}

std::vector<std::string> LoopbackServer::takeRequests(std::string_view start) {
    const std::lock_guard lock(state->mutex);
    // Empties the whole record: targets that do not begin with `start` are dropped as well. After
    // "/a" and "/b", asking for "/a" returns that one, and "/b" is gone for later calls.
    std::vector<std::string> taken = std::exchange(state->targets, {});
    std::erase_if(taken, [&](const std::string& target) { return !target.starts_with(start); });
    return taken;
}

}  // namespace test
