#include "support/LoopbackServer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <httplib.h>

#include "platform/base/Text.h"

namespace test {
namespace {

constexpr const char* HOST = "127.0.0.1";
// Each request to a silent server holds one.
constexpr size_t THREADS = 32;

struct Reply {
    int status = 404;
    std::string body;
    std::string location;
};

}  // namespace

struct LoopbackServer::State {
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        targets.push_back(request.target);
        silenceChanged.wait(lock, [this] { return !silent; });
        const Reply& reply = replies[request.path];
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable silenceChanged;
    bool silent = false;
    std::map<std::string, Reply> replies;
    std::vector<std::string> targets;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    httplib::Server& server = state->server;
    server.Get(".*", std::bind_front(&State::answer, state.get()));
    // An idle connection would hold up the end of the test.
    server.set_keep_alive_max_count(1);
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREADS).release(); };
    state->port = server.bind_to_any_port(HOST);
    if (state->port < 0) throw std::runtime_error("cannot listen on loopback");
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would miss the order to stop.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    setSilent(false);
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return platform::concat("http://", HOST, ':', state->port, path);
}

void LoopbackServer::reply(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(state->mutex);
    state->replies[path] = {status, std::move(body), ""};
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    const std::lock_guard lock(state->mutex);
    state->replies[path] = {302, "", std::move(location)};
}

void LoopbackServer::setSilent(bool value) {
    const std::lock_guard lock(state->mutex);
    state->silent = value;
    state->silenceChanged.notify_all();
}

std::vector<std::string> LoopbackServer::takeRequests(std::string_view start) {
    const std::lock_guard lock(state->mutex);
    std::vector<std::string> taken = std::exchange(state->targets, {});
    std::erase_if(taken, [&](const std::string& target) { return !target.starts_with(start); });
    return taken;
}

}  // namespace test
