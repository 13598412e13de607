#pragma once

#include "servers/ServerSettings.h"
#include "support/LoopbackServer.h"

namespace test {

// A server that says what a test tells it to, with the settings that send the game to it.
class ScriptedServer : public LoopbackServer {
public:
    explicit ScriptedServer(Scheme scheme = Scheme::http) : LoopbackServer(scheme) {}

    const ServerSettings settings{url(), trustFile()};
};

// Nothing listens here, and no other test can happen to get the port.
inline constexpr const char* DEAD_SERVER_URL = "http://127.0.0.1:1/";

}  // namespace test
