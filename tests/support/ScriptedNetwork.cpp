/*
 * Answers the platform's HTTP requests from a table of replies, without sockets. A started request
 * already holds its outcome, but stays in the pending list until a later poll calls its callback.
 * The frame loop raises those polls, or settle() makes them itself. The poll counter decides which
 * requests are due.
 */
#include "support/ScriptedNetwork.h"

#include <algorithm>
#include <utility>

#include "platform/base/Text.h"
#include "platform/host/Application.h"

namespace test {
namespace {

// Replies that lead to further requests end within this many polls of a settle.
constexpr int SETTLE_POLLS = 64;

}  // namespace

class ScriptedNetwork::Transfer final : public platform::HttpTransfer {
public:
    Transfer(ScriptedNetwork& owner, platform::Delegate<void()> whenDone)
        : network(&owner), startedAt(owner.polls), onDone(whenDone) {
        // The list holds plain pointers; the caller of start() owns the transfer, whose destructor
        // takes it off again.
        owner.pending.push_back(this);
    }

    ~Transfer() override {
        if (network) std::erase(network->pending, this);
    }

    ScriptedNetwork* network;
    const uint64_t startedAt;
    platform::Delegate<void()> onDone;
};

std::string_view ScriptedNetwork::pathOf(std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t path = url.find('/', scheme == url.npos ? 0 : scheme + 3);
    return path == url.npos ? "/" : url.substr(path);
}

ScriptedNetwork::ScriptedNetwork() {
    platform::HttpNetwork::use(*this);
    platform::Application::i().onPoll.add({this, &ScriptedNetwork::poll});
}

ScriptedNetwork::~ScriptedNetwork() {
    // A transfer may be destroyed after the network, and must not then reach into its list.
    for (Transfer* transfer : pending) transfer->network = nullptr;
}

void ScriptedNetwork::reply(const std::string& path, std::string body, int status) {
    replies[path] = {std::move(body), status};
}

std::vector<std::string> ScriptedNetwork::takeRequests() {
    return std::exchange(requests, {});
}

std::unique_ptr<platform::HttpTransfer> ScriptedNetwork::start(
    const std::string& url, size_t bodyLimit, platform::Delegate<void()> whenDone) {
    const std::string_view path = pathOf(url);
    requests.emplace_back(path);
    auto transfer = std::make_unique<Transfer>(*this, whenDone);
    // Replies are found without the query, though the request was noted with it: "/scores?page=2"
    // gets the reply for "/scores".
    const auto found = replies.find(path.substr(0, path.find('?')));
    if (found == replies.end()) {
        transfer->failure = "status 404";
    } else if (found->second.status / 100 != 2) {
        transfer->failure = platform::concat("status ", found->second.status);
    } else if (found->second.body.size() > bodyLimit) {
        transfer->failure = "the reply is too large";
    } else {
        transfer->body = found->second.body;
    }
    return transfer;
}

bool ScriptedNetwork::settle(double) {
    // No real time passes here, so the seconds are ignored; a chain of requests that outlasts the
    // limit gives false.
    for (int round = 0; round < SETTLE_POLLS && !pending.empty(); ++round) poll();
    return pending.empty();
}

// Only what was asked before this poll is answered in it; a listener may close any transfer.
void ScriptedNetwork::poll() {
    // The counter moves on before any callback runs, so a request made within poll 5 is stamped 6
    // and waits for the next.
    const uint64_t now = polls++;
    for (;;) {
        // Searched anew each time, because a callback may have added or removed transfers and so
        // made iterators invalid.
        const auto due =
            std::ranges::find_if(pending, [&](Transfer* t) { return t->startedAt <= now; });
        if (due == pending.end()) return;
        Transfer& transfer = **due;
        pending.erase(due);
        // The transfer is off the list already. Its callback may destroy it, so nothing touches it
        // after the call.
        transfer.network = nullptr;
        std::exchange(transfer.onDone, {})();
    }
}

}  // namespace test
