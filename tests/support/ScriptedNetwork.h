#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Trackable.h"
#include "platform/host/HttpNetwork.h"

namespace test {

// A network in memory, for the rest of the run: every request, to whatever host, is answered by
// path, at the next poll of the frame loop, with what the test set. An unknown path gets status
// 404. It spares a test the sockets and threads of a real server, so it must outlive the requests.
class ScriptedNetwork final : public platform::HttpNetwork, public virtual platform::Trackable {
public:
    // Any host will do; this one names no real one.
    static constexpr const char* URL = "http://scripted.invalid/";

    // "/path?query" of "scheme://host/path?query".
    static std::string_view pathOf(std::string_view url);

    ScriptedNetwork();
    ~ScriptedNetwork() override;

    // Replaces whatever the path, such as "/scores", did before.
    void reply(const std::string& path, std::string body, int status = 200);
    // The paths, with their queries, that were asked for since the last call.
    std::vector<std::string> takeRequests();

    std::unique_ptr<platform::HttpTransfer> start(const std::string& url, size_t bodyLimit,
                                                  platform::Delegate<void()> whenDone) override;
    bool settle(double realSeconds) override;

private:
    class Transfer;
    struct Reply {
        std::string body;
        int status = 200;
    };

    void poll();

    std::map<std::string, Reply, std::less<>> replies;
    std::vector<std::string> requests;
    std::vector<Transfer*> pending;
    uint64_t polls = 0;
};

}  // namespace test
