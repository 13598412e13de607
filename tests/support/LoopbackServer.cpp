#include "support/LoopbackServer.h"

#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform/base/Text.h"

namespace test {
namespace {

constexpr const char* HOST = "127.0.0.1";
// Each stalled request holds one.
constexpr size_t THREADS = 32;

}  // namespace

struct LoopbackServer::State {
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        targets.push_back(request.target);
        const Handler handler = handlers[request.path];
        lock.unlock();

        const Reply reply = handler ? handler(request.target) : Reply{"", 404};
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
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
    state->closing.set_value();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return platform::concat("http://", HOST, ':', state->port, path);
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    handle(path, [reply = Reply{std::move(body), status}](const std::string&) { return reply; });
}

void LoopbackServer::handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(state->mutex);
    state->handlers[path] = std::move(handler);
}

void LoopbackServer::stall(const std::string& path) {
    handle(path, [closed = state->closed](const std::string&) {
        closed.wait();
        return Reply{"", 503};
    });
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(state->mutex);
    return state->targets;
}

}  // namespace test
