#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// A fixed number of threads, each serving one connection at a time. A connection is taken only
// when a thread is free for it, so that none waits behind a slow one.
class ConnectionPool {
public:
    using Serve = std::function<void(int socket)>;

    ConnectionPool(int workers, Serve serving);
    // Serves what it has taken, and then ends its threads.
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    // False when every thread is busy; the socket stays the caller's then.
    bool offer(int socket);

private:
    void work();

    Serve serve;
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<int> taken;
    // Threads that no connection is promised to.
    int free;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace server
