#pragma once

#include <string>
#include <string_view>

namespace test {

// A client that sends a server exactly the bytes that it is given, as slowly as it likes, and
// reads whatever comes back, so that a test sees the server's own answer to any head.
class RawClient {
public:
    // Far longer than any answer that a test waits for, so that a server that never answers fails
    // the test rather than holding it.
    static constexpr int PATIENCE_SECONDS = 10;

    // `url` is "http://127.0.0.1:PORT/".
    explicit RawClient(std::string_view url);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // Stops at the first failure, as when the server has closed the connection.
    void send(std::string_view bytes);
    // Whether an answer, or the end of the connection, arrives within that time.
    bool answered(int milliseconds) const;
    // Until the server closes the connection or is silent for PATIENCE_SECONDS.
    std::string reply();

private:
    int fd;
};

}  // namespace test
