#include "support/LoopbackServer.h"

#include <chrono>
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

}  // namespace

struct LoopbackServer::State {
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        targets.push_back(request.target);
        silenceChanged.wait(lock, [this] { return !silent; });
        const auto found = replies.find(request.path);
        if (found != replies.end()) return send(found->second, response);
        const Answering others = answering;
        lock.unlock();
        send(others ? others(request.path) : Answer(), response);
    }

    static void send(Answer reply, httplib::Response& response) {
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.chunks == 0) return response.set_content(reply.body, "application/octet-stream");
        const auto body = std::make_shared<Answer>(std::move(reply));
        response.set_chunked_content_provider(
            "application/octet-stream", [body](size_t offset, httplib::DataSink& sink) {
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

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable silenceChanged;
    bool silent = false;
    std::map<std::string, Answer> replies;
    Answering answering;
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
    state->replies[path] = Answer(status, std::move(body));
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    const std::lock_guard lock(state->mutex);
    state->replies[path] = Answer(302, "", std::move(location));
}

void LoopbackServer::answerOthers(Answering others) {
    const std::lock_guard lock(state->mutex);
    state->answering = std::move(others);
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
