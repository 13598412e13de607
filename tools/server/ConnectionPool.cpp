/*
 * Hands sockets from `offer` to worker threads through a queue guarded by one mutex. `free` falls
 * when a socket is accepted and rises once it has been served, so the queue never holds more
 * sockets than there are threads to take them.
 */
#include "server/ConnectionPool.h"

namespace server {

ConnectionPool::ConnectionPool(int workers, Serve serving)
    : serve(std::move(serving)), free(workers) {
    // `threads` is the last member, so everything the workers use exists before they start.
    for (int i = 0; i < workers; ++i) threads.emplace_back([this] { work(); });
}

ConnectionPool::~ConnectionPool() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    arrived.notify_all();
    for (std::thread& thread : threads) thread.join();
}

bool ConnectionPool::offer(int socket) {
    {
        const std::scoped_lock lock(mutex);
        if (stopping || free == 0) return false;
        --free;
        taken.push_back(socket);
    }
    arrived.notify_one();
    return true;
}

void ConnectionPool::work() {
    for (;;) {
        int socket = -1;
        {
            std::unique_lock lock(mutex);
            arrived.wait(lock, [this] { return stopping || !taken.empty(); });
            // Empty here means stopping; sockets still queued are served first.
            if (taken.empty()) return;
            socket = taken.front();
            taken.pop_front();
        }
        serve(socket);
        const std::scoped_lock lock(mutex);
        ++free;
    }
}

}  // namespace server
